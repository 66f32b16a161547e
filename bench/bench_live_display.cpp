// One call of the live display (5 times a second while online): a row onto the nine
// "Current log data" bars of the main window, its error-code indicators, the sixteen
// gauges of the gauge window and the map cursors' entry points. Models only: drawing
// happens at the refresh tick, which bench_live_chart measures.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>

#include "BenchPlatform.h"
#include "app/App.h"
#include "image/SettingsState.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "mainwin/MainWindowParts.h"
#include "ui/Env.h"

namespace {

constexpr int kRows = 6500;

void showSixteenGauges(logging::LogState &log) {
    auto &sensor = log.Log_Sens_Def_Tab[50];
    sensor[2] = "LIN";
    sensor[4] = "V";
    sensor[5] = "2";
    sensor[6] = "1";
    sensor[7] = "0";
    const char *ids[] = {"50", "ST1", "POW", "SPE", "ACC", "50", "TRQ", "50"};
    for (auto &channel : log.Log_Row_Def)
        channel[4] = "0";
    for (int c = 0; c < logwin::kGauges; ++c) {
        log.Log_Row_Def[size_t(c)][4] = "1";
        log.Log_Row_Def[size_t(c)][3] = ids[c % 8];
    }
}

void BM_ShowCurrentDataPoint(benchmark::State &state) {
    QTemporaryDir dir;
    app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
    auto &log = app::app().log;
    mainwin::MainWindowParts::built();
    logwin::KV_Log &w = ui::form<logwin::KV_Log>();
    showSixteenGauges(log);
    image::settingsState().Fuel_grid_top_rpm = 7000;
    w.AFR_sensor_max = 20, w.Throttle_sensor_max = 100, w.MAP_sensor_max = 250;
    w.Coolant_sensor_min = 120, w.Coolant_sensor_max = -40;
    w.Aux2_sensor_min = 120, w.Aux2_sensor_max = -40;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c < 129; ++c) {
            log.session.LogArray.at(r, c) = 10 + 5 * std::sin(r * 0.01 + c);
            log.session.LogRawArray.at(r, c - 1) = 1000 + r % 3000;
        }
    ui::form<logwin::Display>().Form_Resize();
    int row = 1;
    for (auto _ : state) {
        w.cmd_Show_Current_DataPoint(row);
        row = row % kRows + 1;
    }
    app::App::uninstall();
}
BENCHMARK(BM_ShowCurrentDataPoint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
