// The log-settings window: a user's sensor choice on an analog channel through the
// whole chain (map layout, full refresh, the tuning window's scaled texts, the rows,
// the recalculation of a 6500-row log and the redraw of 10 shown signals); and
// Show_Log_Row_Def with the layout of 130 channels in the shown, first-drawn window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>

#include "BenchSensors.h"
#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kRows = 6500;
constexpr int kShownSignals = 10;

struct SetupBench : bench::TuningWindows {
    explicit SetupBench(const QString &folder) : TuningWindows(folder, Views::Drawn) {
        auto &log = app::app().log;
        bench::fillLinearSensors(log, 20);
        bench::fillChannels(log);
        for (int c = 0; c < 129; ++c) {
            auto &a = log.Log_Row_Def[size_t(c)];
            a[2] = "Custom " + QString::number(c);
            a[4] = c < kShownSignals ? "1" : "0";
        }
        auto &s = log.session;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < 129; ++c)
                s.LogRawArray.row(r)[c] = (r * 7 + c * 13) % 65536;
        s.Log_rows = kRows;
        s.StartRow = 1;
        s.StopRow = kRows;
        setup().Update_KV_Log_Setup_controls();
        setup().Show_Log_Row_Def();
        setup().Calc_Log_Setup_Control_Positions();
        logWindow().KV_Show_LogArray_Data();
        logWindow().show();
        logWindow().chart().Update_Chart();
        drawNow();
        log.Log_controls_ready = true;
    }
    static logwin::KV_Log_Setup &setup() { return ui::form<logwin::KV_Log_Setup>(); }
    static logwin::KV_Log &logWindow() { return ui::form<logwin::KV_Log>(); }
    static void drawNow() {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
};

void BM_SensorChoiceOnAnInput(benchmark::State &state) {
    QTemporaryDir dir;
    SetupBench b(dir.path());
    int sensor = 4;
    for (auto _ : state) {
        sensor = sensor == 4 ? 5 : 4;
        SetupBench::setup().Log_Sensor_combo[3].setListIndex(sensor);
        SetupBench::drawNow();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_SensorChoiceOnAnInput)->Unit(benchmark::kMillisecond);

void BM_ShowRowDefinitionsShownWindow(benchmark::State &state) {
    QTemporaryDir dir;
    SetupBench b(dir.path());
    auto &setup = SetupBench::setup();
    setup.show();
    SetupBench::drawNow();
    auto &rows = app::app().log.Log_Row_Def;
    bool hidden = false;
    for (auto _ : state) {
        // Every other channel of the right column comes and goes, so the layout moves.
        hidden = !hidden;
        for (int c = 65; c < 129; c += 2)
            rows[size_t(c)][7] = hidden ? "0" : "1";
        setup.Show_Log_Row_Def();
        setup.Form_Resize();
        SetupBench::drawNow();
    }
    state.counters["channels"] = 129;
}
BENCHMARK(BM_ShowRowDefinitionsShownWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
