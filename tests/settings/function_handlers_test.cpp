// The handlers of the function tabs: what each choice keeps in step (slots, frames,
// captions, enabling), what it redraws, stores, marks and asks to write.
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/MapOptionLists.h"
#include "settings/SettingsFixture.h"
#include "support/QuietCommands.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"

namespace {

using namespace settings;
using testing_support::SettingsFixture;

// These are numbers of sensor definitions, not of analog slots. The slots refer to them through
// `an_sel`: slot 6 to 12, slot 4 to 13 and slot 5 to 14.
constexpr int kAux2Sensor = 12;
constexpr int kCoolantSensor = 13;
constexpr int kAux1Sensor = 14;

class FunctionHandlers : public SettingsFixture {
protected:
    // The lists as the start-up fills them, a stand-alone dataset, AUX2 in degrees and
    // every view shown once.
    FunctionHandlers() {
        // The order counts: lists, dataset and sensors must be in place before the refresh, which
        // shows them, and the clearing comes last.
        core::ErrorScope es("");
        fillOptionLists(window(), es);
        // The AFR load handler updates its slot with this dataset number, but not with the 150
        // used further down.
        core().Dataset_ID = 210;
        logging::state().an_sel[6] = kAux2Sensor;
        testing_support::setLinearSensor(kAux2Sensor, "LIN", "0.5", "-40", "1");
        // Column 4 of a sensor definition is its unit text, which the redrawn settings show.
        logging::state().Log_Sens_Def_Tab[kAux2Sensor][4] = "C";
        logging::state().an_sel[4] = kCoolantSensor;
        logging::state().an_sel[5] = kAux1Sensor;
        setRising(kCoolantSensor);
        setRising(kAux1Sensor);
        refresh();
        settle();
    }
    // A positive factor makes the value rise with the raw input. The falling variant has a
    // negative factor, and the anti-lag direction depends on that sign.
    static void setRising(int sensor) { testing_support::setLinearSensor(sensor, "LIN", "0.5", "-40", "1"); }
    static void setFalling(int sensor) {
        testing_support::setLinearSensor(sensor, "LIN", "-0.546889", "120", "1");
    }
    void refresh() { mainwin::MainWindowParts{}.Update_All(); }
    void settle() {
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    void setByte(int b, int v) { image::imageState().CardBytes[size_t(b)] = uint8_t(v); }
    int byte(int b) const { return image::imageState().CardBytes[size_t(b)]; }
    // Returns every marked byte in ascending order. Comparing the whole list therefore also proves
    // that no other byte was marked.
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    QString text(int b) { return window().tabs().scroll_text.byIndex(b).text(); }
    QString unit(int b) { return window().tabs().scroll_unit_label.byIndex(b).caption(); }
};

TEST_F(FunctionHandlers, TheAfrLoadSensorSetsItsSlotAndRedrawsTheLoadsInItsUnit) {
    auto &w = window();
    auto &s = image::settingsState();
    // A placeholder no redraw would produce, so a text that was left alone can be recognised.
    for (int b : {227, 228, 229})
        w.tabs().scroll_text.byIndex(b).setText("stale");
    // Starts on another entry, so that choosing entry 3 below is a real change.
    w.Lambda_Load_Combo.setListIndex(0);
    settle();
    // The slots are set by hand after settling. The load slot must move from 2 to 6, while the
    // minimum load is already on AUX2 and only needs its display redrawn.
    s.Slot_Lambda_load = 2;
    s.Slot_Lambda_minload = 6;
    setByte(5, 0xF1);
    showLiveBox();
    w.Lambda_Load_Combo.setListIndex(3); // "AUX2/Air temp"
    // The load choice is in the low nibble of byte 5. The high nibble belongs to the enrichment
    // signal and must stay at F.
    EXPECT_EQ(byte(5), 0xF3);
    EXPECT_EQ(s.Slot_Lambda_load, 6);
    for (int b : {227, 229}) {
        EXPECT_EQ(unit(b), "C") << b;
        // The scale by 128 cancels out, leaving byte * 0.5 - 40: a byte of 100 would read 10.00.
        EXPECT_EQ(text(b), QString::number(byte(b) * 128 * 0.5 / 128 - 40, 'f', 2)) << b;
    }
    EXPECT_EQ(unit(228), "C") << "the minimum load (on AUX2 here) is redrawn too";
    EXPECT_NE(text(228), "stale");
    EXPECT_EQ(marked(), std::vector<int>{5});
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_TRUE(rightPanelsFollowed()) << "Update_Tabs follows the new AFR load";

    // An older dataset stores the choice and keeps its slot.
    core().Dataset_ID = 150;
    // The byte follows the choice, from 0xF3 to 0xF1, but slot 6 remains.
    w.Lambda_Load_Combo.setListIndex(1);
    EXPECT_EQ(byte(5), 0xF1);
    EXPECT_EQ(s.Slot_Lambda_load, 6);

    // The minimum-load options set their own slot.
    w.functions().Lambda_minLoad_Throttle_option.setValue(true);
    EXPECT_EQ(s.Slot_Lambda_minload, 2);
    w.functions().Lambda_minLoad_MAP_option.setValue(true);
    EXPECT_EQ(s.Slot_Lambda_minload, 3);
}

TEST_F(FunctionHandlers, TheSensorTypeAndIdleAfrShowTheNarrowBandFrame) {
    auto &w = window();
    auto &narrow = w.tabs().Lambda_Narrow_Setting_frame;
    // Starts from a narrow-band sensor with idle option 0, so the switch to wide band is a change
    // that runs its handler.
    w.functions().Lambda_Narrow_option.setValue(true);
    w.tabs().Idle_AFR[0].setValue(true);
    w.functions().Lambda_Wide_option.setValue(true);
    EXPECT_TRUE(w.functions().Lambda_Wide_Setting_frame.visible());
    EXPECT_EQ(narrow.caption(), "Wide band, idle AFR");
    EXPECT_EQ(w.tabs().scroll_label.byIndex(226).caption(), "Idle AFR");
    EXPECT_FALSE(narrow.visible()) << "idle AFR from the table";
    // With a wide-band sensor the frame holds just the idle target, so it is shown only while that
    // separate target is chosen.
    w.tabs().Idle_AFR[1].setValue(true);
    EXPECT_TRUE(narrow.visible()) << "a separate idle target";
    w.tabs().Idle_AFR[0].setValue(true);
    EXPECT_FALSE(narrow.visible());

    w.functions().Lambda_Narrow_option.setValue(true);
    EXPECT_TRUE(narrow.visible());
    EXPECT_FALSE(w.functions().Lambda_Wide_Setting_frame.visible());
    EXPECT_EQ(narrow.caption(), "Narrow band sensor settings");
    // Setting 226 serves both sensor types. Its caption and unit have to change with the sensor,
    // or the user would read a voltage as an AFR.
    EXPECT_EQ(w.tabs().scroll_label.byIndex(226).caption(), "Narrow sensor target voltage");
    EXPECT_EQ(unit(226), "V");
    // Switching the idle option on and off again would hide the frame for a wide-band sensor. Here
    // the sensor's own settings are in it, so it must stay.
    w.tabs().Idle_AFR[1].setValue(true);
    w.tabs().Idle_AFR[0].setValue(true);
    EXPECT_TRUE(narrow.visible()) << "a narrow-band sensor keeps its frame";
}

TEST_F(FunctionHandlers, AfrControlOffGreysItsFramesAndOnEnablesThemAgain) {
    auto &w = window();
    // Collected as base pointers, so one loop can check all six frames and name the one that
    // fails.
    const std::vector<ui::Control *> frames{
        &w.tabs().Lambda_setting_frame,    &w.tabs().Lambda_Narrow_Setting_frame,
        &w.functions().Frame_LambdaSensor, &w.functions().Lambda_LowVoltage_frame,
        &w.functions().Numberof_AFR_frame, &w.functions().Lambda_Wide_Setting_frame};
    // Control is switched on first, so that switching it off is a change. Byte 215 is set to match
    // after the marks are cleared.
    w.functions().Lambda_On_Off_option[1].setValue(true);
    settle();
    setByte(215, 0x01);
    w.functions().Lambda_On_Off_option[0].setValue(true);
    EXPECT_EQ(byte(215), 0x00);
    EXPECT_EQ(marked(), std::vector<int>{215});
    for (ui::Control *f : frames)
        EXPECT_FALSE(f->enabled()) << f->name().toStdString();
    w.functions().Lambda_On_Off_option[1].setValue(true);
    EXPECT_EQ(byte(215), 0x01);
    for (ui::Control *f : frames)
        EXPECT_TRUE(f->enabled()) << f->name().toStdString();
}

TEST_F(FunctionHandlers, IdleControlEnablesWhatItsChoiceUsesAndStoresItsFrequency) {
    auto &w = window();
    // A setting consists of four controls: label, bar, text and unit. They have to be enabled and
    // greyed together.
    const auto setting = [&](int b) {
        return std::vector<ui::Control *>{&w.tabs().scroll_label.byIndex(b), &w.tabs().scroll.byIndex(b),
                                          &w.tabs().scroll_text.byIndex(b),
                                          &w.tabs().scroll_unit_label.byIndex(b)};
    };
    std::vector<ui::Control *> controlled{
        &w.functions().Idle_Control_type_frame, &w.functions().Idle_control_Freq_label,
        &w.functions().Idle_control_Freq_scroll, &w.functions().Idle_control_Freq_text,
        &w.functions().Idle_control_Freq_unit_label};
    for (auto &o : w.functions().Idle_Control_Ignition_option)
        controlled.push_back(&o);
    for (int b : {8, 9, 10})
        for (ui::Control *c : setting(b))
            controlled.push_back(c);
    // The on and off options must stay enabled, or idle control could not be switched on again.
    // Settings 13 and 35 do not depend on it either.
    std::vector<ui::Control *> untouched{
        &w.functions().Idle_ControlOff_option, &w.functions().Idle_ControlON_option,
        &w.functions().Idle_IgnitionOff_option, &w.functions().Idle_IgnitionOn_option};
    for (int b : {13, 35})
        for (ui::Control *c : setting(b))
            untouched.push_back(c);

    // Switched on first, so that off is a change whatever the refresh had chosen.
    w.functions().Idle_ControlON_option.setValue(true);
    w.functions().Idle_ControlOff_option.setValue(true);
    for (ui::Control *c : controlled)
        EXPECT_FALSE(c->enabled()) << c->name().toStdString() << c->index();
    for (ui::Control *c : untouched)
        EXPECT_TRUE(c->enabled()) << c->name().toStdString() << c->index();
    w.functions().Idle_ControlON_option.setValue(true);
    for (ui::Control *c : controlled)
        EXPECT_TRUE(c->enabled()) << c->name().toStdString() << c->index();

    // Idle ignition off greys the whole frame; on restores what idle control uses.
    w.functions().Idle_IgnitionOn_option.setValue(true);
    w.functions().Idle_IgnitionOff_option.setValue(true);
    EXPECT_FALSE(w.tabs().Idle_control_settings_frame.enabled());
    // Idle control is still on at this point, but with idle ignition off its settings are greyed
    // all the same.
    EXPECT_FALSE(w.functions().Idle_control_Freq_scroll.enabled());
    w.functions().Idle_IgnitionOn_option.setValue(true);
    EXPECT_TRUE(w.tabs().Idle_control_settings_frame.enabled());
    EXPECT_TRUE(w.functions().Idle_control_Freq_scroll.enabled()) << "idle control is on";

    w.functions().Idle_control_Freq_scroll.setValue(0);
    settle();
    setByte(11, 0x35);
    // The frequency is in the high nibble of byte 11: 0x35 becomes 0x25, and the 5 below it stays.
    w.functions().Idle_control_Freq_scroll.setValue(2);
    EXPECT_EQ(byte(11), 0x25);
    EXPECT_EQ(w.functions().Idle_control_Freq_text.text(), "6.7");
    EXPECT_EQ(marked(), std::vector<int>{11});
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
}

TEST_F(FunctionHandlers, AccelerationBarsShowTheirValuesAndOnlyTheFuelBarsTakeSnapshots) {
    auto &w = window();
    w.functions().afe_thr_scroll[1].setValue(255);
    EXPECT_EQ(w.functions().afe_thr_text[1].text(), "76.30");
    EXPECT_EQ(w.functions().Threshold_value_label[0].caption(), "V/s");
    EXPECT_EQ(byte(24), 255);
    // The pulse count is also shown as a time at 38 Hz: 19 / 38 = 0.50 s.
    w.functions().afe_sus_scroll.setValue(19);
    EXPECT_EQ(w.functions().afe_sus_text.text(), "19");
    EXPECT_EQ(w.functions().Sustain_value_label.caption(), "0.50 s@38Hz");
    // Each step is 62.5 RPM, so 3 gives 187.5.
    w.functions().afe_rpm_scroll[0].setValue(3);
    EXPECT_EQ(w.functions().afe_RPM_text[0].text(), "187.5");
    // The full range is 200 in 256 steps, so the top position 255 gives 255 * 200 / 256 =
    // 199.21875.
    w.functions().afe_RPM_comp_scroll[1].setValue(255);
    EXPECT_EQ(w.functions().afe_RPM_comp_text[1].text(), "199.21875");
    EXPECT_EQ(byte(29), 255);

    settle();
    const int undoBefore = app().mainwin.undoList.Undo_index;
    // The new values are chosen to differ from the present one, so that both calls are changes.
    // From 200 the bar goes to 201 and 202, otherwise to 200 and 201.
    const int before = w.functions().afe_gain_scroll[0].value();
    w.functions().afe_gain_scroll[0].setValue(before == 200 ? 201 : 200);
    w.functions().afe_gain_scroll[0].setValue(before == 200 ? 202 : 201);
    EXPECT_EQ(app().mainwin.undoList.Undo_index - undoBefore, 2);
    EXPECT_EQ(w.functions().Gain_value_label[0].caption(), "ms");
    // Uses 10 if the bar is already on 9, for the same reason: a bar that does not move would
    // prove nothing about snapshots.
    w.functions().afe_thr_scroll[0].setValue(w.functions().afe_thr_scroll[0].value() == 9 ? 10 : 9);
    EXPECT_EQ(app().mainwin.undoList.Undo_index - undoBefore, 2) << "a threshold takes none";
    // Byte 31 belongs to the first threshold and byte 32 to the first fuel bar. Two moves of the
    // same bar mark its byte only once.
    EXPECT_EQ(marked(), (std::vector<int>{31, 32}));

    // Display only: typing into the thresholds, fuels and pulse count is discarded.
    for (const ui::TextBox *t :
         {&w.functions().afe_thr_text[0], &w.functions().afe_thr_text[1], &w.functions().afe_gain_text[0],
          &w.functions().afe_gain_text[1], &w.functions().afe_sus_text})
        EXPECT_TRUE(t->locked) << t->name().toStdString() << t->index();
}

TEST_F(FunctionHandlers, TheEnrichmentSignalStoresBothThresholdsFromTheirBars) {
    auto &w = window();
    // The first threshold bar is stored in byte 31, the second in byte 24.
    w.functions().afe_thr_scroll[0].setValue(50);
    w.functions().afe_thr_scroll[1].setValue(60);
    // A threshold of 0, which no bar can show: the refresh leaves bar and byte alone.
    setByte(31, 0);
    refresh();
    EXPECT_EQ(w.functions().afe_thr_scroll[0].value(), 50);
    EXPECT_EQ(byte(31), 0);

    w.ae_combo.setListIndex(0);
    settle();
    const int undoBefore = app().mainwin.undoList.Undo_index;
    // The signal goes into the high nibble, so 0x03 must become 2 << 4 | 3 = 0x23 with the AFR
    // load kept.
    setByte(5, 0x03);
    showLiveBox();
    w.ae_combo.setListIndex(2); // "MAP"
    EXPECT_EQ(byte(5), 0x23);
    // Byte 31 was 0 while its bar stood at 50. Choosing a signal takes the values from the bars,
    // which brings the two together again.
    EXPECT_EQ(byte(31), 50);
    EXPECT_EQ(byte(24), 60);
    // Byte 24 already held 60 and is marked even so: both thresholds are marked whether or not
    // their value changes.
    EXPECT_EQ(marked(), (std::vector<int>{5, 24, 31}));
    EXPECT_EQ(app().mainwin.undoList.Undo_index, undoBefore);
    EXPECT_TRUE(rightPanelsFollowed()) << "Update_Tabs";
}

TEST_F(FunctionHandlers, TheAccelerationRetardIsMarkedAndWrittenLikeItsNeighbours) {
    auto &w = window();
    w.functions().AE_IG_scroll.setValue(0);
    settle();
    setByte(45, 0xA0);
    // Created after settle(), whose callers may have refreshed before, so the count starts at the
    // bar's own change.
    testing_support::RefreshProbe probe;
    w.functions().AE_IG_scroll.setValue(15);
    // The retard fills the low nibble of byte 45. At its top value of 15 it must not spill into
    // the A above it.
    EXPECT_EQ(byte(45), 0xAF);
    EXPECT_EQ(w.functions().AE_IG_text.text(), "24");
    EXPECT_EQ(image::imageState().CardByte_marks[45], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(probe.refreshes, 1) << "the full refresh";
    EXPECT_EQ(image::imageState().CardBytes[45], 0xAF) << "the refresh keeps it";
}

// Inherits the sensors set up above, which the anti-lag input needs to work out its direction.
class AntiLag : public FunctionHandlers {
protected:
    SettingScroll &cutOff() { return window().tabs().scroll.byIndex(177); }
    std::vector<ui::Control *> cutOffControls() {
        auto &w = window();
        return {&w.tabs().scroll_label.byIndex(177), &cutOff(), &w.tabs().scroll_text.byIndex(177),
                &w.tabs().scroll_unit_label.byIndex(177)};
    }
};

TEST_F(AntiLag, TheCutOffInputPicksTheDirectionOfItsSensor) {
    auto &w = window();
    // List entries 1, 2 and 3 lead to slots 4, 5 and 6. `bit6` is the expected direction, 1 for a
    // falling sensor and 0 for a rising one.
    const struct {
        const char *what;
        int list;
        int sensor; // made falling, or -1 for none
        int slot, bit6;
    } cases[] = {
        {"falling coolant", 1, kCoolantSensor, 4, 1},
        {"rising AUX1", 2, -1, 5, 0},
        {"falling AUX2", 3, kAux2Sensor, 6, 1},
        {"rising coolant", 1, -1, 4, 0},
        {"its option already chosen, the byte not", 2, -1, 5, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All three sensors are made rising first, because the round before may have left one
        // falling.
        setRising(kCoolantSensor);
        setRising(kAux1Sensor);
        setRising(kAux2Sensor);
        if (c.sensor >= 0) setFalling(c.sensor);
        w.Anti_lag_sensor_combo.setListIndex(0);
        settle();
        // The byte is set directly and the bar then reads it, so both start at 77 without the
        // bar's handler storing anything.
        setByte(177, 77);
        cutOff().showImage();
        // Bit 6 starts as the opposite of what is expected, so the handler has to change it. The
        // low bits, 7 here, must stay because they hold the Digital 2 function in the same byte.
        setByte(182, c.bit6 ? 0x07 : 0x47);
        w.Anti_lag_sensor_combo.setListIndex(c.list);
        EXPECT_EQ(image::settingsState().Slot_Antilag_temp, c.slot);
        EXPECT_EQ(byte(182), c.bit6 ? 0x47 : 0x07);
        // The two options are indexed by the value of bit 6. They only display the direction,
        // which follows from the sensor, and so they stay greyed.
        EXPECT_TRUE(w.functions().AntiLag_ExtraAir_selection[size_t(c.bit6)].value());
        for (auto &o : w.functions().AntiLag_ExtraAir_selection)
            EXPECT_FALSE(o.enabled()) << "not the user's choice";
        // For a falling sensor the bar runs from 255 down to 0. Reversing its ends must not move
        // the value of 77.
        EXPECT_EQ(cutOff().min(), c.bit6 ? 255 : 0);
        EXPECT_EQ(cutOff().max(), c.bit6 ? 0 : 255);
        EXPECT_EQ(cutOff().value(), 77);
        EXPECT_EQ(byte(177), 77);
        for (ui::Control *ctl : cutOffControls())
            EXPECT_TRUE(ctl->enabled()) << ctl->name().toStdString();
        // The cut-off byte is marked although it still holds 77. Byte 182 carries the direction
        // and byte 185 the chosen input.
        EXPECT_EQ(marked(), (std::vector<int>{177, 182, 185}));
    }
}

TEST_F(AntiLag, NotActivatedGreysTheCutOff) {
    auto &w = window();
    // An input is chosen first, so that the cut-off is enabled and greying it is a visible change.
    w.Anti_lag_sensor_combo.setListIndex(1);
    settle();
    w.Anti_lag_sensor_combo.setListIndex(0);
    EXPECT_EQ(image::settingsState().Slot_Antilag_temp, 0);
    // The mask covers bits 2 and 3, where the anti-lag input is stored. Bits 0 and 1 of the same
    // byte are the Digital 1 function.
    EXPECT_EQ(byte(185) & 0x0C, 0);
    for (auto &o : w.functions().AntiLag_ExtraAir_selection)
        EXPECT_FALSE(o.enabled());
    for (ui::Control *c : cutOffControls())
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    // Byte 182 is not in the list: without an input there is no direction to store.
    EXPECT_EQ(marked(), (std::vector<int>{177, 185}));
}

TEST_F(AntiLag, AFailingPolarityUpdateDoesNotStopTheChoice) {
    // Only the polarity update fails; the other commands are those of the base class.
    struct FailingPolarity : testing_support::QuietCommands {
        void updateTempPolarity() override { core::fail("no sensors"); }
    } failing;
    auto &w = window();
    // The fixture made AUX1 rising, so a successful update would clear this flag. The checks below
    // can pass only if the old flag is used.
    image::settingsState().Sensor_falling.aux1 = true; // from the last update
    {
        // The failing commands are installed for this one choice and removed at the end of the
        // block. `failing` is declared outside it, so it outlives their use.
        testing_support::InstalledCommands installed(&failing);
        w.Anti_lag_sensor_combo.setListIndex(2);
    }
    EXPECT_EQ(image::settingsState().Slot_Antilag_temp, 5);
    EXPECT_TRUE(w.functions().AntiLag_ExtraAir_selection[1].value()) << "the flag it had";
    // The bar is reversed to match the flag, which shows that the handler ran on to its end after
    // the failure.
    EXPECT_EQ(cutOff().min(), 255);
}

} // namespace
