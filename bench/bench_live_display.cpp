// One call of the live display (5 times a second while online): a row onto the nine
// "Current log data" bars of the main window, its error-code indicators, the gauges of the
// gauge window and the map cursors. From what ships: a fresh installation started by the
// program's start-up (the shipped default project's layout and sensors, the gauges it
// shows), a log of 6,500 rows as the simulator streams it, calculated by the program.
// Models only: drawing happens at the refresh tick, which bench_live_chart measures.
#include <benchmark/benchmark.h>

#include "ShippedProject.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "ui/Env.h"

namespace {

constexpr int kRows = 6500;

void BM_ShowCurrentDataPoint(benchmark::State &state) {
    bench::ShippedInstallation program(bench::ShippedInstallation::Views::None);
    logwin::KV_Log &w = bench::ShippedInstallation::logWindow();
    bench::ShippedInstallation::fillLog(kRows);
    w.KV_Show_LogArray_Data();
    w.Read_Sensor_max_min();
    ui::form<logwin::Display>().Form_Resize();
    int row = 1;
    for (auto _ : state) {
        w.cmd_Show_Current_DataPoint(row);
        row = row % kRows + 1;
    }
}
BENCHMARK(BM_ShowCurrentDataPoint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
