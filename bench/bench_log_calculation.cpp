// The log calculation on a full log from what ships (the shipped default project's layout
// and sensors, loaded by the program's start-up from a fresh installation; 6,500 rows as the
// simulator streams them): the whole-log recalculation (every channel, then speed, power,
// torque, duty and both filters), one live row, and the rows read from a project's text.
// Goal: the whole-log recalculation <= 3 ms (goal_ms).
#include <benchmark/benchmark.h>

#include "ShippedProject.h"
#include "app/App.h"
#include "logwin/KV_Log.h"

namespace {

using bench::ShippedInstallation;

constexpr int kRows = 6500;

void BM_WholeLogRecalculation(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    ShippedInstallation::fillLog(kRows);
    auto &kv = ShippedInstallation::logWindow();
    for (auto _ : state) {
        app::app().log.session.Log_rows = kRows;
        kv.KV_Show_LogArray_Data();
        benchmark::DoNotOptimize(app::app().log.session.LogArray.at(kRows, 66));
    }
    state.counters["goal_ms"] = 3;
}
BENCHMARK(BM_WholeLogRecalculation)->Unit(benchmark::kMillisecond);

void BM_LiveRow(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    ShippedInstallation::fillLog(kRows);
    auto &kv = ShippedInstallation::logWindow();
    app::app().link.Logging_busy = true;
    kv.Calculate_Data(0);
    for (auto _ : state) {
        kv.Calculate_Data(3000);
        benchmark::DoNotOptimize(app::app().log.session.LogArray.at(3000, 66));
    }
    app::app().link.Logging_busy = false;
}
BENCHMARK(BM_LiveRow)->Unit(benchmark::kMicrosecond);

void BM_ReadLogDataText(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    ShippedInstallation::fillLog(kRows);
    auto &kv = ShippedInstallation::logWindow();
    auto &s = app::app().log.session;
    QString text;
    for (int r = 1; r <= kRows; ++r) {
        text += '$';
        for (int c = 0; c < logging::kFileReadChannels; ++c)
            text += QString::number(int(s.LogRawArray.at(r, c))).rightJustified(5, '0') + ' ';
        text += "\r\n";
    }
    const QByteArray bytes = text.toLatin1(); // as the project reader hands the rows over
    for (auto _ : state) {
        s.Log_data_text = bytes;
        s.Log_rows = kRows;
        kv.KV_Log_Data_Read();
        benchmark::DoNotOptimize(s.LogArray.at(kRows, 1));
    }
}
BENCHMARK(BM_ReadLogDataText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
