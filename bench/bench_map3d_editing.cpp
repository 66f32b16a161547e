// The 3-D maps edited: a digit typed into the whole 19 x 18 fuel map (bytes stored and
// marked, the cells and the 3-D graph's fuel chart drawn), Enter's commit, and both maps
// saved and converted onto other sizes (before the refresh that ends each conversion).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/MapBlock.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/Map3DViews.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Fuel 19 x 18, ignition 18 x 11.
void largestMaps(bench::ImageBytes &image) {
    image[175] = 0;
}

struct MapBench : bench::TuningWindows {
    explicit MapBench(const QString &folder) : TuningWindows(folder, Views::Drawn, largestMaps) {
        showMain(2);
        ui::form<mainwin::Graph3DWindow>().show();
        ui::qt::flushRedraws();
        grid = &main.maps3d().Fuel_3D_Grid;
        grid->setRow(1);
        grid->setCol(1);
        grid->setRowSel(grid->rows() - 1);
        grid->setColSel(grid->cols() - 1);
    }
    ui::Grid *grid = nullptr;
};

void BM_DigitIntoWholeFuelMap(benchmark::State &state) {
    QTemporaryDir dir;
    MapBench b(dir.path());
    int digit = 48;
    for (auto _ : state) {
        digit = digit == 48 ? 53 : 48;
        ui::env().KeyEdit_replace = true;
        b.grid->onKeyUp(digit, 0);
        ui::qt::flushRedraws();
    }
}
BENCHMARK(BM_DigitIntoWholeFuelMap)->Unit(benchmark::kMillisecond);

void BM_EnterCommitsTheFuelMap(benchmark::State &state) {
    QTemporaryDir dir;
    MapBench b(dir.path());
    int enter = 13;
    for (auto _ : state)
        b.grid->onKeyUp(enter, 0);
}
BENCHMARK(BM_EnterCommitsTheFuelMap)->Unit(benchmark::kMillisecond);

// Saved on one pair of sizes, converted onto the other (fuel 19 x 18 and 13 x 25,
// ignition 18 x 11 and 11 x 18); the refreshes the size lists and the conversion run
// are left out of the time.
void BM_SaveAndConvertBothMaps(benchmark::State &state) {
    QTemporaryDir dir;
    MapBench b(dir.path());
    auto &w = ui::form<settings::KV_settings>();
    auto &core = core::state();
    bool other = false;
    for (auto _ : state) {
        w.outputs().Save_transform.click();
        state.PauseTiming();
        other = !other;
        w.FUEL_3D_MAP_Size_Combo.setListIndex(other ? 5 : 0);
        w.Ign_3D_MAP_Size_Combo.setListIndex(other ? 2 : 0);
        core.Update_All_running = true;
        state.ResumeTiming();
        w.outputs().Convert_Transform.click();
        state.PauseTiming();
        core.Update_All_running = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAndConvertBothMaps)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
