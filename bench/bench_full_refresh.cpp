// The full refresh on a stand-alone image with the largest 3-D maps and every control
// of the tuning-settings window built: once with an image the views already show, once
// with one that moves every setting bar (each bar's handler then runs).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/Map3DWindow.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Fuel 19 x 18 and ignition 18 x 11: the first entries of both size lists.
void useLargestMaps(std::array<uint8_t, core::kImageSize> &image) {
    image[175] = 0;
    image[256] = 19;
    image[256 + 19 + 1] = 18;
    image[653] = 18;
    image[653 + 18 + 1] = 11;
}

struct RefreshBench : bench::TuningWindows {
    explicit RefreshBench(const QString &folder) : TuningWindows(folder, Views::None, useLargestMaps) {
        main.Update_All();
    }
};

void BM_RefreshShownImage(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    for (auto _ : state)
        b.main.Update_All();
}
BENCHMARK(BM_RefreshShownImage)->Unit(benchmark::kMillisecond);

void BM_RefreshImageMovingEveryBar(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    auto &bytes = image::imageState().CardBytes;
    const auto first = bytes;
    auto second = first;
    // Every setting byte one step away, inside the narrowest bars' ranges.
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = uint8_t(second[i] == 0 ? 1 : second[i] - 1);
    useLargestMaps(second);
    bool flip = false;
    for (auto _ : state) {
        bytes = (flip = !flip) ? second : first;
        b.main.Update_All();
    }
}
BENCHMARK(BM_RefreshImageMovingEveryBar)->Unit(benchmark::kMillisecond);

// An axis change on the largest fuel map with the refresh it runs: the rpm resolution
// bar moved between two steps, and the axis tools lowering and raising the rpm axis.
void BM_AxisResolutionBar(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    auto &bar = ui::form<settings::KV_settings>().outputs().d_3D_RPM_scroll[0];
    bool flip = false;
    for (auto _ : state)
        bar.setValue((flip = !flip) ? 4 : 5);
}
BENCHMARK(BM_AxisResolutionBar)->Unit(benchmark::kMillisecond);

void BM_AxisTool(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    auto &kv = ui::form<settings::KV_settings>();
    kv.outputs().d_3D_RPM_scroll[0].setValue(4);
    kv.outputs().RPM_3D_Grid.setRow(1);
    kv.outputs().RPM_3D_Grid.setRowSel(19);
    bool flip = false;
    for (auto _ : state)
        ((flip = !flip) ? kv.outputs().Table_Decrease : kv.outputs().Table_Increase).onClick();
}
BENCHMARK(BM_AxisTool)->Unit(benchmark::kMillisecond);

// One fuel cell changed, then the refresh with its grid, colours and 3-D chart, and the
// Qt views of the main window and the 3-D graph window drawn.
void BM_FuelCellEditDrawn(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    app::app().setViews(std::make_unique<ui::qt::QtViewHost>());
    b.main.form().show();
    ui::form<mainwin::Graph3DWindow>().show();
    b.main.Update_All();
    ui::qt::flushRedraws();
    const int cell = image::fuelMapBlock().cellByte(9, 10);
    bool flip = false;
    for (auto _ : state) {
        image::imageState().CardBytes[size_t(cell)] = (flip = !flip) ? 140 : 60;
        b.main.Update_All();
        ui::qt::flushRedraws();
    }
}
BENCHMARK(BM_FuelCellEditDrawn)->Unit(benchmark::kMillisecond);

// The refresh with both 3-D windows shown, their chart models filled (the 3-D map
// window's "2nd Fuel" graph computed anew).
void BM_RefreshWithBothWindows3D(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    ui::form<mainwin::Graph3DWindow>().show();
    ui::form<mainwin::Map3DWindow>().show();
    b.main.Update_All();
    for (auto _ : state)
        b.main.Update_All();
}
BENCHMARK(BM_RefreshWithBothWindows3D)->Unit(benchmark::kMillisecond);

// "IGN / FUEL" with the refresh it runs.
void BM_IgnFuelSwap(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    auto &graph = ui::form<mainwin::Graph3DWindow>();
    graph.show();
    ui::form<mainwin::Map3DWindow>().show();
    for (auto _ : state)
        graph.Command1.click();
}
BENCHMARK(BM_IgnFuelSwap)->Unit(benchmark::kMillisecond);

// Each map of the 3-D map window computed with its data table (1 "2nd Fuel", 2 "PWM 1",
// 3 "Acc fuel").
void BM_Map3DDataTable(benchmark::State &state) {
    QTemporaryDir dir;
    RefreshBench b(dir.path());
    auto &w = ui::form<mainwin::Map3DWindow>();
    w.Option1.byIndex(int(state.range(0))).setValue(true);
    for (auto _ : state)
        w.cmd_ShowData_Click();
}
BENCHMARK(BM_Map3DDataTable)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
