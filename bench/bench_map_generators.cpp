// The auto setup's map generators: the pure generation on the largest maps, and a press
// of each generate button with the full refresh and the redraw of the drawn windows.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "TuningWindows.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/MapGenerators.h"
#include "mainwin/IgnitionPages.h"

namespace {

namespace as = image::autosetup;

// The largest block the fuel area holds (19 x 18), rpm and load rising evenly.
as::ShownAxes largestAxes(double loadStep) {
    as::ShownAxes axes;
    // Columns run from 500 to 9500 rpm. The 18 load rows below end at 18 times the step: 1.8 for a
    // step of 0.1, 2.25 for 0.125.
    for (int c = 1; c <= 19; ++c)
        axes.rpm.push_back(c * 500.0);
    for (int r = 1; r <= 18; ++r)
        axes.load.push_back(r * loadStep);
    return axes;
}

void BM_FuelMapGeneration(benchmark::State &state) {
    const as::ShownAxes axes = largestAxes(0.1);
    const as::FuelMapInputs in{13.1, 1.0, 0.2, 1.2, {800, 2000, 4000, 6500, 7000}, {65, 70, 80, 75, 60}};
    // One cell for each of the 19 x 18 axis pairs, 342 in all, allocated before the loop so that
    // only the generation is timed.
    as::Cells cells(19 * 18, 0);
    for (auto _ : state) {
        as::generateFuelMap(in, axes, cells);
        benchmark::DoNotOptimize(cells.data());
    }
}

void BM_IgnitionMapGeneration(benchmark::State &state) {
    const as::ShownAxes axes = largestAxes(0.125);
    const as::IgnitionMapInputs in{34, 20, 10, 10, 7000, as::IgnitionLoad::Map};
    as::Cells cells(19 * 18, 0);
    for (auto _ : state) {
        // The returned value and the cells are both kept observable, so the optimizer cannot drop
        // the generation as unused work.
        benchmark::DoNotOptimize(as::generateIgnitionMap(in, axes, cells));
        benchmark::DoNotOptimize(cells.data());
    }
}

void pressWithRedraw(benchmark::State &state, int mainTab, bool fuel) {
    // Declared before the windows, so the folder is removed only after they are destroyed.
    QTemporaryDir dir;
    bench::TuningWindows w(dir.path(), bench::TuningWindows::Views::Drawn);
    w.showMain(mainTab);
    if (!fuel) w.main.ignition().SSTab_Ignition.setTab(0);
    auto &guide = ui::form<guide::KV_AutoSetup_frm>();
    guide.show();
    // Draws what opening the windows left pending, so the first timed press does not pay for it.
    ui::qt::flushRedraws();
    ui::CommandButton &button = fuel ? guide.Generate_Autofuel_cmd : guide.Generate_Autoignition_cmd;
    for (auto _ : state) {
        button.click();
        // Inside the timed loop: each press is charged with its own redraw, and none is left over
        // for the next.
        ui::qt::flushRedraws();
    }
}

void BM_FuelMapWithRedraw(benchmark::State &state) {
    pressWithRedraw(state, 2, true);
}
void BM_IgnitionMapWithRedraw(benchmark::State &state) {
    pressWithRedraw(state, 1, false);
}

BENCHMARK(BM_FuelMapGeneration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IgnitionMapGeneration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FuelMapWithRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IgnitionMapWithRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
