// The sensor editor: a save into the throttle slot with the refill of every sensor
// list (151 definitions) and the editor's grid and diagram drawn again; and the
// throttle calibration's last step (the definition, the lists, the throttle channel,
// both map axes re-spaced, the full refresh). Goal: each <= 16 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchSensors.h"
#include "TuningWindows.h"
#include "app/App.h"
#include "image/SettingsState.h"
#include "logging/DefaultLogLayout.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct EditorBench : bench::TuningWindows {
    explicit EditorBench(const QString &folder) : TuningWindows(folder, Views::Drawn) {
        auto &log = app::app().log;
        logging::setStandAloneSignalChannels(log);
        bench::fillLinearSensors(log, logging::kSensorDefs);
        bench::fillChannels(log);
        setup().Update_KV_Log_Setup_controls();
        setup().Show_Log_Row_Def();
        log.Log_controls_ready = true;
        showMain(2);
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
    QTemporaryDir dir;
    EditorBench b(dir.path());
    auto &e = EditorBench::editor();
    int n = 0;
    for (auto _ : state) {
        e.txt_SensorName.setText("Throttle " + QString::number(++n % 2));
        e.Save_New_Log_Sensor();
        e.Fill_Sensor_Grid();
        EditorBench::drawNow();
    }
    state.counters["definitions"] = logging::kSensorDefs;
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_SaveIntoTheThrottleSlot)->Unit(benchmark::kMillisecond);

void BM_CalibrationLastStep(benchmark::State &state) {
    QTemporaryDir dir;
    EditorBench b(dir.path());
    auto &stream = app::app().stream;
    stream.Box_Online = stream.Logging_busy = true;
    auto &s = image::settingsState();
    s.Slot_Fuel_load = s.Slot_Ign_load = 2;
    auto &log = app::app().log;
    auto &e = EditorBench::editor();
    for (auto _ : state) {
        e.txt_Create_Sens[0].setText("0.49");
        log.Current_signal_value.Raw_Throttle = 29440;
        log.TPS_calibrating = 3;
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
