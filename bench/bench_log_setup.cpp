// The log-settings window over a user's project (the shipped default project's layout and
// sensors): a user's sensor choice on an analog channel through the whole chain (map
// layout, full refresh, the tuning window's scaled texts, the rows, the recalculation of
// a 6500-row log and the redraw of 10 shown signals); and Show_Log_Row_Def with the
// layout of 130 channels in the shown, first-drawn window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "ShippedProject.h"
#include "app/App.h"
#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kRows = 6500;
constexpr int kShownSignals = 10;

// A user's project with 10 shown signals (the shipped default project's layout and
// sensors, a log as the simulator streams it), opened in the program started from a fresh
// installation, the log window shown with its chart drawn.
struct SetupBench : bench::ShippedInstallation {
    SetupBench() : ShippedInstallation(Views::Drawn) {
        const QString project = path(QStringLiteral("run1.vpj"));
        saveProject(project, kRows, kShownSignals);
        logWindow().files().Open_File(project);
        logWindow().show();
        drawNow();
    }
    static logwin::KV_Log_Setup &setup() { return ui::form<logwin::KV_Log_Setup>(); }
    static void drawNow() {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void BM_SensorChoiceOnAnInput(benchmark::State &state) {
    SetupBench b;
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
    SetupBench b;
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
