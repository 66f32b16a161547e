// The throttle calibration's steps on the editor's timer, fired by hand: the levels
// from live data, the user throttle sensor, the throttle channel and the map axes.
#include <gtest/gtest.h>

#include <QLocale>

#include "SensorEditorFixture.h"
#include "core/CoreState.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "logging/SensorConversion.h"
#include "logwin/Online_dialog.h"
#include "mainwin/MainWindowParts.h"
#include "support/RecordedFastWrite.h"

using namespace testing_support;
using platform::Answer;

namespace {

// The first step's prompt, and below it the text shown when the first tick finds no logging
// running.
const QString kRelease = "Release Throttle totally";
const QString kFailed = "Could not start logging. Please check connection!";

class ThrottleCalibration : public SensorEditorFixture {
protected:
    ThrottleCalibration() {
        // The saved sensor's name carries date and time, so the clock has to stand still for it to
        // be compared.
        fakes->clock->fixedNow = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56));
        // Online and logging already, so a click starts the calibration without going through the
        // online start.
        app().stream.Box_Online = true;
        app().stream.Logging_busy = true;
        // A uniform fill of 1 makes each byte the calibration writes stand out, as the values it
        // writes here are 25 and 16.
        for (int b = 0; b < 2048; ++b)
            app().imageState.CardBytes[size_t(b)] = 1;
        // Cleared after the fill, so that marks found later come from the calibration.
        image::pcImage().clearMarks(0, 2047);
        app().core.Fuel_3D_base = 256;
        app().core.Ign_3D_base = 1024;
        auto &s = image::settingsState();
        s.Fuel_3D_cols = 19;
        s.Fuel_3D_rows = 18;
        s.Ign_3D_cols = 16;
        s.Ign_3D_rows = 12;
        // With 2 here the fuel map's axis is rewritten, with 3 the ignition map's axis is left
        // alone; the first test relies on this difference.
        s.Slot_Fuel_load = 2;
        s.Slot_Ign_load = 3;
        // Records the main window's operations by name, so a test can show that no fast write was
        // asked for.
        main().setEntryHook([this](const QString &op) { mainCalls << op; });
    }
    mainwin::MainWindowParts main() { return {}; }
    // Stores the word as the signed 16-bit value the live data holds: 40000 becomes -25536, which
    // the calibration has to read back as a high level.
    void raw(int word) { log().Current_signal_value.Raw_Throttle = int16_t(uint16_t(word)); }
    // Click, then one tick per step with the throttle word of that step; a save replaces
    // the slot's sensor when asked.
    void calibrate(int low, int high, Answer save, Answer replace = Answer::Yes) {
        // In the order the boxes open: release, full throttle, save, replace. The list is assigned
        // anew, so an answer left from an earlier run in the same test cannot shift the next one.
        fakes->messages->answers = {Answer::Ok, Answer::Ok, save, replace};
        ed().Calibrate_TPS_sens[0].click();
        ed().TPS_Timer.fire();
        // Set only after the first tick has shown the release prompt; the second tick reads it as
        // the low level and the third reads the next word as the high one.
        raw(low);
        ed().TPS_Timer.fire();
        raw(high);
        ed().TPS_Timer.fire();
    }
    // Two pairs of voltage and percent, low point first.
    QStringList points() {
        QStringList p;
        for (int i = 0; i < 4; ++i)
            p << ed().txt_Create_Sens[size_t(i)].text();
        return p;
    }
    int byte(int b) { return app().imageState.CardBytes[size_t(b)]; }

    RecordedFastWrite fastWrite;
    QStringList mainCalls;
};

TEST_F(ThrottleCalibration, LevelsBecomeTheUserThrottleSensor) {
    calibrate(3200, 29440, Answer::Yes);
    EXPECT_EQ(fakes->messages->texts().mid(0, 3),
              (QStringList{kRelease, "Min TPS: 0.49V\r\n\r\nNOW, Press full throttle and press OK",
                           "Max TPS: 4.51V\r\nDo you want to save the new sensor definition"}));
    ASSERT_EQ(fakes->messages->texts().size(), 4);
    EXPECT_TRUE(fakes->messages->texts()[3].startsWith("Sensor definition 40 holds \"S40\", used by "));
    // A level is the raw word divided by 128: 3200 gives 25 and 29440 gives 230. At 5 V over 255
    // steps these are the 0.49 V and 4.51 V of the messages.
    EXPECT_EQ(ed().TPS_low_level, 25);
    EXPECT_EQ(ed().TPS_high_level, 230);
    EXPECT_EQ(points(), (QStringList{"0.49", "0", "4.51", "100"}));
    const auto &d = log().Log_Sens_Def_Tab[40];
    // The date follows the system's locale, so it is formatted here in the same way instead of
    // written out.
    EXPECT_EQ(d[1], "USER_TPS_" + QLocale::system().toString(QDate(2024, 5, 1), QLocale::ShortFormat) +
                        "_12:34:56");
    EXPECT_EQ(d[2], "LIN");
    EXPECT_EQ(d[4], "%");
    EXPECT_EQ(d[5], "0");
    // The saved definition is applied to the same raw words and must map them to the ends of the
    // range, 0 and 100 %.
    EXPECT_EQ(logging::Forward_Log_Sensor_Calc(logging::state(), 40, 3200), 0);
    EXPECT_EQ(logging::Forward_Log_Sensor_Calc(logging::state(), 40, 29440), 100);
    // The channel number counts from 1, the setup's combo boxes from 0.
    const int channel = log().Signal_channel_Throttle - 1;
    EXPECT_EQ(ui::form<logwin::KV_Log_Setup>().Log_Sensor_combo[size_t(channel)].listIndex(), 40);
    EXPECT_EQ(log().an_sel[2], 40);
    EXPECT_EQ(app().logView.TPS_calibrating, 0);
    EXPECT_FALSE(ed().TPS_Timer.timerEnabled());
    EXPECT_TRUE(commands.calls.contains("Update_All"));

    // The throttle-loaded fuel map only: 25, then 17 steps of 16, marked, no write.
    EXPECT_EQ(byte(277), 25);
    // The axis starts at 277, which is the base 256 plus 19 columns plus 2, and its 18 rows end at
    // 294. Only the first byte holds a level; the rest hold steps.
    for (int b = 278; b <= 294; ++b)
        EXPECT_EQ(byte(b), 16) << b;
    for (int b = 277; b <= 294; ++b)
        EXPECT_TRUE(image::pcImage().marked(b)) << b;
    // The same place in the ignition map, 1024 + 16 + 2 = 1042, still holds the fixture's fill.
    EXPECT_EQ(byte(1024 + 16 + 2), 1);
    EXPECT_FALSE(mainCalls.contains("Write_Fast_while_logging"));
}

TEST_F(ThrottleCalibration, AHighRawWordIsTheTopLevel) {
    // 32760 / 128 is 255.9, cut down to 255, the top level and 5.00 V.
    calibrate(3200, 32760, Answer::Yes);
    EXPECT_EQ(ed().TPS_high_level, 255);
    EXPECT_EQ(points()[2], "5.00");
    // Taken as signed, 40000 would give a level of about -199; as unsigned it gives 312, which is
    // held at 255. The level is set although the save is refused.
    calibrate(3200, 40000, Answer::No);
    EXPECT_EQ(ed().TPS_high_level, 255) << "a word above the sign bit is no negative level";
}

TEST_F(ThrottleCalibration, NoOrEqualLevelsChangeNothingButKeepThePoints) {
    struct Case {
        const char *what;
        int low, high;
        Answer save;
        QString last; // the start of the last message
        Answer replace = Answer::Yes;
    };
    // The words are chosen by level: 3200 and 3210 both give 25, so they count as equal. 124 * 128
    // gives 124, and 124 - 25 = 99 steps, one short of the 100 that whole percents need.
    const Case cases[] = {
        {"answered No", 3200, 29440, Answer::No,
         "Max TPS: 4.51V\r\nDo you want to save the new sensor definition"},
        {"equal levels", 3200, 3210, Answer::Yes,
         "The high and low level of the TPS are identical, so the calibration is aborted.\r\nPlease retry"},
        {"a span of 99 levels", 3200, 124 * 128, Answer::Yes,
         "The TPS span from 0.49V to 2.43V is too small, so the calibration is aborted.\r\n0 to 100 % in "
         "whole-percent steps needs at least 100 input steps of 0.0196V, a span of 1.96V; this span has 99 "
         "steps (1.01 % each).\r\nPlease retry"},
        {"the saved sensor kept", 3200, 29440, Answer::Yes, "Sensor definition 40 holds \"S40\"", Answer::No},
    };
    for (const Case &c : cases) {
        // Copies taken anew for each case, since all cases run on one fixture and are compared
        // with the state just before them.
        const auto defs = log().Log_Sens_Def_Tab;
        const auto bytes = app().imageState.CardBytes;
        commands.calls.clear();
        // Messages of the case before are dropped, so last() below belongs to this one.
        fakes->messages->shown.clear();
        calibrate(c.low, c.high, c.save, c.replace);
        EXPECT_TRUE(fakes->messages->texts().last().startsWith(c.last)) << c.what;
        EXPECT_EQ(log().Log_Sens_Def_Tab, defs) << c.what;
        EXPECT_EQ(app().imageState.CardBytes, bytes) << c.what;
        EXPECT_EQ(points()[0], "0.49") << c.what;
        EXPECT_EQ(app().logView.TPS_calibrating, 0) << c.what;
        EXPECT_TRUE(commands.calls.contains("Update_All")) << c.what;
    }
}

TEST_F(ThrottleCalibration, NoAxisChangeWhenTheChannelCannotTakeTheSensor) {
    // Slot 40 is not in use: nothing is saved, so no list offers it.
    log().Sensor_count = 40;
    // Lets the setup's controls take up the new count before the calibration tries to choose the
    // sensor there.
    ui::form<logwin::KV_Log_Setup>().Update_KV_Log_Setup_controls();
    const auto bytes = app().imageState.CardBytes;
    calibrate(3200, 29440, Answer::Yes);
    EXPECT_TRUE(fakes->messages->texts().last().contains("not in use"));
    // The levels 25 and 230 are good in themselves, yet the axis must not change to fit a sensor
    // that was not saved.
    EXPECT_EQ(app().imageState.CardBytes, bytes);
}

TEST_F(ThrottleCalibration, AnOfflineClickGoesOnlineFirst) {
    app().stream.Box_Online = false;
    app().stream.Logging_busy = false;
    // The online start opens the port and offers its dialog, closed here from inside the
    // start's wait. Whether a box then answers is the online start's own matter.
    bool offered = false;
    fakes->clock->onProcessEvents = [this, &offered] {
        // loaded is asked first, so the form is fetched only when the dialog already exists.
        if (ui::forms().loaded<logwin::Online_dialog>() && ui::form<logwin::Online_dialog>().shown()) {
            offered = true;
            app().forms.close<logwin::Online_dialog>();
        }
    };
    ed().Calibrate_TPS_sens[0].click();
    // The hook holds a reference to the local flag, so it is removed before that goes out of
    // scope.
    fakes->clock->onProcessEvents = nullptr;
    // Without a box on this machine's port the start ends at the port instead.
    EXPECT_TRUE(offered || fakes->messages->sawText("Could not open Com port. Please check settings"));
    // The calibration is armed however the online start ended; the first tick then decides whether
    // logging runs.
    EXPECT_TRUE(ed().TPS_Timer.timerEnabled());
    EXPECT_EQ(app().logView.TPS_calibrating, 1);
}

TEST_F(ThrottleCalibration, LoggingNotRunningEndsIdleAtTheFirstTick) {
    app().stream.Logging_busy = false;
    ed().Calibrate_TPS_sens[0].click();
    // The click alone does not check logging: this tick does, and it must give one message, return
    // the state to 0 and stop the timer.
    ed().TPS_Timer.fire();
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, kFailed);
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(app().logView.TPS_calibrating, 0);
    EXPECT_FALSE(ed().TPS_Timer.timerEnabled());
}

// A message box that lets the timer tick while it is open.
struct TickingMessages : platform::MessageBoxes {
    std::function<void()> whileOpen;
    QStringList texts;
    Answer show(const QString &text, platform::Buttons, platform::Icon, const QString &) override {
        texts << text;
        // Runs inside show, as a timer event would while a real box is open. The text is stored
        // first, so a prompt raised from in here would appear as a further entry.
        if (whileOpen) whileOpen();
        return Answer::Ok;
    }
    void notify(const QString &, const QString &) override {}
};

TEST_F(ThrottleCalibration, TicksWhileAMessageIsOpenRunNoStep) {
    struct Swapped {
        std::unique_ptr<platform::MessageBoxes> &slot;
        std::unique_ptr<platform::MessageBoxes> other;
        Swapped(std::unique_ptr<platform::MessageBoxes> &s)
            : slot(s), other(std::make_unique<TickingMessages>()) {
            // After the swap the program uses the ticking messages and other keeps the original
            // ones.
            std::swap(slot, other);
        }
        // Puts the original back even when a failed ASSERT leaves the test early.
        ~Swapped() { std::swap(slot, other); }
    } swapped(app().platform().messages);
    auto &ticking = static_cast<TickingMessages &>(*swapped.slot);
    // Starts as true, so a false at the end proves that the callback ran and found the timer
    // stopped.
    bool timerRan = true;
    ticking.whileOpen = [&] {
        timerRan = ed().TPS_Timer.timerEnabled();
        // Fired by hand in spite of the stopped timer: even a tick that comes through must not run
        // the next step.
        ed().TPS_Timer.fire();
    };
    ed().Calibrate_TPS_sens[0].click();
    ed().TPS_Timer.fire();
    EXPECT_EQ(ticking.texts, QStringList{kRelease});
    EXPECT_FALSE(timerRan) << "the timer holds still while the box is open";
    // Exactly one step was taken: the state moved from 1 to 2, and the timer runs again to read
    // the low level.
    EXPECT_EQ(app().logView.TPS_calibrating, 2);
    EXPECT_TRUE(ed().TPS_Timer.timerEnabled());
}

} // namespace
