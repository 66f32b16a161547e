// The sensor editor over what ships (a fresh installation started by the program's
// start-up: the shipped default project's sensors and layout, the main window shown on
// its maps): a save into the throttle slot with the refill of every sensor list and the
// editor's grid and diagram drawn again; and the throttle calibration's last step (the
// definition, the lists, the throttle channel, both map axes re-spaced where the maps'
// load is the throttle, the full refresh). Goal: each <= 16 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "ShippedProject.h"
#include "app/App.h"
#include "image/SettingsState.h"
#include "link/StreamState.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct EditorBench : bench::ShippedInstallation {
    EditorBench() : ShippedInstallation(Views::Drawn) {
        main.mapTabs().setTab(2);
        editor().show();
        editor().Fill_Sensor_Grid();
        drawNow();
    }
    static logwin::KV_Log_Setup &setup() { return ui::form<logwin::KV_Log_Setup>(); }
    static logwin::KV_Sensor_Editor &editor() { return ui::form<logwin::KV_Sensor_Editor>(); }
    static void drawNow() {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
    }
};

void BM_SaveIntoTheThrottleSlot(benchmark::State &state) {
    EditorBench b;
    auto &e = EditorBench::editor();
    int n = 0;
    for (auto _ : state) {
        e.txt_SensorName.setText("Throttle " + QString::number(++n % 2));
        e.Save_New_Log_Sensor();
        e.Fill_Sensor_Grid();
        EditorBench::drawNow();
    }
    state.counters["definitions"] = app::app().log.Sensor_count;
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_SaveIntoTheThrottleSlot)->Unit(benchmark::kMillisecond);

void BM_CalibrationLastStep(benchmark::State &state) {
    EditorBench b;
    auto &stream = app::app().stream;
    stream.Box_Online = stream.Logging_busy = true;
    auto &s = image::settingsState();
    s.Slot_Fuel_load = s.Slot_Ign_load = 2;
    auto &log = app::app().log;
    auto &e = EditorBench::editor();
    for (auto _ : state) {
        e.txt_Create_Sens[0].setText("0.49");
        log.Current_signal_value.Raw_Throttle = 29440;
        app::app().logView.TPS_calibrating = 3;
        e.TPS_Timer.fire();
        EditorBench::drawNow();
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_CalibrationLastStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
