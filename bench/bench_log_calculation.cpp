// The log calculation on a full log: the whole-log recalculation (6500 rows of 47
// channels, then speed, power, torque, duty and both filters) and one live row.
// Goal: the whole-log recalculation <= 3 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <random>

#include "app/App.h"
#include "logging/SensorDefProps.h"
#include "logwin/KV_Log.h"

namespace {

constexpr int kRows = 6500;
constexpr int kChannels = 47;

void setSensor(int s, const QString &kind, const QString &gain, const QString &offset,
               const QString &decimals) {
    auto &def = app::app().log.Log_Sens_Def_Tab[size_t(s)];
    def[logging::kPropKind] = kind;
    def[logging::kPropDecimals] = decimals;
    def[logging::kPropGain] = gain;
    def[logging::kPropOffset] = offset;
}

// A stream-shaped log: linear, two's-complement and table sensors, three status
// words, random raw words.
void setUpLog() {
    app::App::install(std::make_unique<app::App>(std::make_unique<platform::Platform>()));
    auto &log = app::app().log;
    setSensor(0, "LIN", "128", "0", "0");
    setSensor(1, "LIN", "0,0196", "0", "2");
    setSensor(2, "L2C", "0.1", "-40", "1");
    setSensor(3, "Tab", "", "", "1");
    for (int j = 0; j < 33; ++j)
        log.Log_Sens_Def_Tab[3][size_t(logging::kPropFirstPoint + j)] = QString::number(150 - 5 * j);
    for (int c = 0; c < kChannels; ++c) {
        QString sensor = QString::number(c == 0 ? 0 : 1 + c % 3);
        if (c == 20) sensor = "ST1";
        if (c == 21) sensor = "ST2";
        if (c == 22) sensor = "ST3";
        log.Log_Row_Def[size_t(c)][3] = sensor;
        log.Log_Row_Def[size_t(c)][1] = "Channel " + QString::number(c);
    }
    log.Log_Row_Def[69][3] = "1";
    auto &s = log.session;
    s.Log_rows = kRows;
    s.Log_channel_count = kChannels;
    std::mt19937 gen(1);
    std::uniform_int_distribution<int> word(0, 65535), rpm(800, 7000);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kChannels; ++c)
            s.LogRawArray.at(r, c) = c == 0 ? rpm(gen) : word(gen);
}

void BM_WholeLogRecalculation(benchmark::State &state) {
    setUpLog();
    auto &kv = ui::form<logwin::KV_Log>();
    for (auto _ : state) {
        app::app().log.session.Log_rows = kRows;
        kv.KV_Show_LogArray_Data();
        benchmark::DoNotOptimize(app::app().log.session.LogArray.at(kRows, 66));
    }
    app::App::uninstall();
    state.counters["goal_ms"] = 3;
}
BENCHMARK(BM_WholeLogRecalculation)->Unit(benchmark::kMillisecond);

void BM_LiveRow(benchmark::State &state) {
    setUpLog();
    auto &kv = ui::form<logwin::KV_Log>();
    app::app().stream.Logging_busy = true;
    kv.Calculate_Data(0);
    for (auto _ : state) {
        kv.Calculate_Data(3000);
        benchmark::DoNotOptimize(app::app().log.session.LogArray.at(3000, 66));
    }
    app::App::uninstall();
}
BENCHMARK(BM_LiveRow)->Unit(benchmark::kMicrosecond);

void BM_ReadLogDataText(benchmark::State &state) {
    setUpLog();
    auto &kv = ui::form<logwin::KV_Log>();
    auto &s = app::app().log.session;
    QString text;
    for (int r = 1; r <= kRows; ++r) {
        text += '$';
        for (int c = 0; c < 51; ++c)
            text +=
                QString::number(c < kChannels ? int(s.LogRawArray.at(r, c)) : 0).rightJustified(5, '0') + ' ';
        text += "\r\n";
    }
    const QByteArray bytes = text.toLatin1(); // as the project reader hands the rows over
    for (auto _ : state) {
        s.Log_data_text = bytes;
        s.Log_rows = kRows;
        kv.KV_Log_Data_Read();
        benchmark::DoNotOptimize(s.LogArray.at(kRows, 1));
    }
    app::App::uninstall();
}
BENCHMARK(BM_ReadLogDataText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
