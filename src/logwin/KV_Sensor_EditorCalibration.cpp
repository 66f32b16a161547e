// The throttle calibration: a step machine on the sensor editor's 2-second timer that
// reads the released and the full-throttle level from live data and makes them the
// user throttle sensor, the throttle channel's sensor and the throttle-loaded map axes.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "image/ThrottleAxis.h"
#include "link/StreamState.h"
#include "logging/LogView.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSetupViews.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/RefreshPort.h"

namespace logwin {
namespace {

// The value of Slot_Fuel_load and Slot_Ign_load that puts throttle on a map's load axis; step 3
// re-spaces only a map whose setting equals it.
constexpr int kThrottleLoad = 2;

int currentThrottleLevel() {
    // The raw word is unsigned: a word from 32768 up is a high level, not a negative one.
    return logging::throttleLevel(uint16_t(project::document().log().Current_signal_value.Raw_Throttle));
}

} // namespace

// Starts the step machine at step 1. Going online is its own step, so a failure there still lets
// the timer start, and the first tick then finds out whether logging runs.
void KV_Sensor_Editor::Calibrate_TPS_sens_Click() {
    core::ErrorScope es(QString{});
    if (!boxlink::streamState().Box_Online) es.step([] { logWindow().online().Start_ONLINE(); });
    TPS_Timer.setTimerEnabled(true);
    logging::logView().TPS_calibrating = 1;
}

platform::Answer KV_Sensor_Editor::calibrationMessage(const QString &text, platform::Buttons buttons,
                                                      platform::Icon icon) {
    // The timer stands still while the message is open and is restarted only if it ran before, so
    // a message shown after the timer was stopped does not start it again.
    const bool running = TPS_Timer.timerEnabled();
    TPS_Timer.setTimerEnabled(false);
    const platform::Answer answer = core::messages().show(text, buttons, icon);
    if (running) TPS_Timer.setTimerEnabled(true);
    return answer;
}

void KV_Sensor_Editor::TPS_Timer_Timer() {
    // A tick while a step's message is open waits for the step to end.
    if (inTick_) return;
    inTick_ = true;
    // Clears inTick_ on every way out, including the early return of case 1 and an exception; a
    // flag left set would make all later ticks return at once.
    struct Release {
        bool &flag;
        ~Release() { flag = false; }
    } release{inTick_};
    auto &view = logging::logView();
    core::ErrorScope es(QString{});
    switch (view.TPS_calibrating) {
    case 1:
        // Without running logging there is no live level to read. The timer is stopped and the
        // state cleared before the message opens, so no further tick can repeat it.
        if (!boxlink::streamState().Logging_busy) {
            TPS_Timer.setTimerEnabled(false);
            view.TPS_calibrating = 0;
            core::messages().show("Could not start logging. Please check connection!", platform::Buttons::Ok,
                                  platform::Icon::Critical);
            return;
        }
        calibrationMessage("Release Throttle totally", platform::Buttons::Ok, platform::Icon::None);
        // The state moves on only after the message is answered, and the level is read at the next
        // tick rather than straight away.
        view.TPS_calibrating = 2;
        break;
    case 2:
        TPS_low_level = currentThrottleLevel();
        // Fields 0 and 1 hold the volts and percent of the released end, fields 2 and 3 those of
        // the full-throttle end, which step 3 fills in.
        txt_Create_Sens[0].setText(logging::levelVolts(TPS_low_level));
        txt_Create_Sens[1].setText("0");
        calibrationMessage("Min TPS: " + txt_Create_Sens[0].text() +
                               "V\r\n\r\nNOW, Press full throttle and press OK",
                           platform::Buttons::Ok, platform::Icon::None);
        view.TPS_calibrating = 3;
        break;
    case 3:
        calibrationStep3();
        break;
    default:
        TPS_Timer.setTimerEnabled(false);
        break;
    }
}

// Ends the calibration. The timer is stopped first, so the plain messages below can stay open
// without ticks, and the full-throttle level is read before any question is asked.
void KV_Sensor_Editor::calibrationStep3() {
    auto &doc = project::document();
    core::ErrorScope es(QString{});
    TPS_Timer.setTimerEnabled(false);
    TPS_high_level = currentThrottleLevel();
    txt_Create_Sens[2].setText(logging::levelVolts(TPS_high_level));
    txt_Create_Sens[3].setText("100");
    // The returns inside leave only this lambda. After a refusal, a "No" or a failed save, the
    // code below it still sets TPS_calibrating back to 0 and refreshes the displays.
    es.step([&] {
        // The displayed volts are compared, not the raw levels, so two different levels that print
        // as the same voltage also end the calibration.
        if (txt_Create_Sens[0].text() == txt_Create_Sens[2].text()) {
            core::messages().show("The high and low level of the TPS are identical, so the calibration is "
                                  "aborted.\r\nPlease retry",
                                  platform::Buttons::Ok, platform::Icon::Critical);
            return;
        }
        if (const std::optional<QString> refusal =
                logging::throttleSpanRefusal(TPS_low_level, TPS_high_level)) {
            core::messages().show(*refusal, platform::Buttons::Ok, platform::Icon::Critical);
            return;
        }
        if (core::messages().show("Max TPS: " + txt_Create_Sens[2].text() +
                                      "V\r\nDo you want to save the new sensor definition",
                                  platform::Buttons::YesNo, platform::Icon::None) != platform::Answer::Yes)
            return;
        Sensor_Type[0].setValue(true);
        User_Sensor_Type_option[size_t(logging::kThrottleGroupOption)].setValue(true);
        // Name, decimals and unit are filled in after this click, so they are what the fields hold
        // when Save_New_Log_Sensor runs.
        cmd_EditSensor_Click();
        txt_SensorName.setText(logging::userThrottleSensorName(core::clock().now()));
        txt_SensorDecimals.setText("0");
        txt_SensorUnit.setText("%");
        if (!Save_New_Log_Sensor()) return;
        // The maps are re-spaced only for a throttle channel that reads the new sensor.
        const int channel = doc.log().Signal_channel_Throttle - 1;
        // The stored throttle channel counts from 1 and the index passed here from 0: a stored 5
        // is passed as 4. If the choice fails, both maps keep their axes.
        if (!chooseLogSensor(channel, logging::kUserThrottleSlot, controlsEdit())) return;
        const auto &settings = image::settingsState();
        const auto &core = core::state();
        image::Image img = image::pcImage();
        // Fuel and ignition are tested separately, so one map can be re-spaced while the other,
        // with a different load, stays as it is.
        if (settings.Slot_Fuel_load == kThrottleLoad)
            image::respaceThrottleAxis(img, {core.Fuel_3D_base, settings.Fuel_3D_cols, settings.Fuel_3D_rows},
                                       TPS_low_level, TPS_high_level);
        if (settings.Slot_Ign_load == kThrottleLoad)
            image::respaceThrottleAxis(img, {core.Ign_3D_base, settings.Ign_3D_cols, settings.Ign_3D_rows},
                                       TPS_low_level, TPS_high_level);
    });
    logging::logView().TPS_calibrating = 0;
    // The throttle axes were re-spaced in the settings image.
    es.step([] { ui::refreshPort().updateAll(); });
}

} // namespace logwin
