// The refresh's option buttons, check boxes, digital outputs, error codes, counters and
// limits on the tuning window: what each shows from the image, what it repairs, and
// what the controls of the limits tab do.
#include "core/ErrorScope.h"
#include "image/ImageState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/EngineConfigFixture.h"
#include "settings/MapOptionLists.h"

namespace {

using namespace settings;

// Fixture for checking how image bytes and the tuning window's controls follow each other. Tests
// put values straight into the image, run the full refresh, then read the controls, or they move a
// control and look at the byte, its mark and the recorded calls. The constructor fills the option
// lists before its first refresh, so the combos have entries to select from.
class OptionRefresh : public testing_support::EngineConfigFixture {
protected:
    OptionRefresh() {
        core::ErrorScope es("");
        fillOptionLists(window(), es);
        // The log is opened before any test runs so that lines written during a refresh can be
        // read back through debugLines().
        app().debugLog.open(programFile("Debug_file.log"));
        refresh();
    }
    void refresh() { mainwin::MainWindowParts{}.Update_All(); }
    // The window shows the image, and nothing is left marked or recorded.
    void settle() {
        // The refresh has to come first: it can itself change bytes and set off recorded calls,
        // which the two steps below then wipe. In the other order its traces would be counted as
        // the test's own.
        refresh();
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    // A reference into the image, so assigning through it bypasses the controls: no mark is set,
    // no call is recorded, and the window shows the old value until the next refresh.
    uint8_t &byte(int b) { return image::imageState().CardBytes[size_t(b)]; }
    int mark(int b) { return image::imageState().CardByte_marks[size_t(b)]; }
};

TEST_F(OptionRefresh, OptionsAndChecksFollowTheirBits) {
    auto &w = window();
    byte(215) = 0x00;
    refresh();
    // Picks option 1 by hand so that the first case has a known choice to keep. That case must
    // stay first in the table, because the later 0x40 selects option 2.
    w.functions().Idle_Control_Ignition_option[1].setValue(true);
    // Several groups can share one byte, and a row checks them together. In byte 216, 0x22 sets
    // bit 1 for the pair 0/1 and bit 5 for the pair 2/3. In byte 185, bit 5 picks the AutoTune
    // option and the low bits pick the Dig1 function, so 0x03 gives option 0 and function 3.
    const struct {
        int byte, value;
        std::vector<std::pair<ui::OptionButton *, bool>> options;
        std::vector<std::pair<ui::CheckBox *, int>> checks;
    } cases[] = {
        // Code 3 has no option: the group keeps its choice and the byte its value.
        {215,
         0x60,
         {{&w.functions().Idle_Control_Ignition_option[1], true},
          {&w.functions().Idle_Control_Ignition_option[0], false}},
         {}},
        {215,
         0x40,
         {{&w.functions().Idle_Control_Ignition_option[2], true},
          {&w.functions().Idle_Control_Ignition_option[1], false}},
         {}},
        {182, 0x07, {{&w.tabs().Dig2_function[7], true}, {&w.engine().MAP_sensor_range_Option[0], true}}, {}},
        {182, 0x80, {{&w.tabs().Dig2_function[0], true}, {&w.engine().MAP_sensor_range_Option[1], true}}, {}},
        {216,
         0x22,
         {{&w.engine().Option1[1], true},
          {&w.engine().Option1[0], false},
          {&w.engine().Option1[3], true},
          {&w.engine().Option1[2], false}},
         {}},
        {216, 0x00, {{&w.engine().Option1[0], true}, {&w.engine().Option1[2], true}}, {}},
        {185, 0x20, {{&w.functions().AutoTune_option[1], true}, {&w.tabs().Dig1_function[0], true}}, {}},
        {185, 0x03, {{&w.functions().AutoTune_option[0], true}, {&w.tabs().Dig1_function[3], true}}, {}},
        {1, 0x08, {{&w.engine().slave, true}, {&w.engine().master, false}}, {}},
        {1, 0x00, {{&w.engine().master, true}, {&w.engine().slave, false}}, {}},
        {15,
         0x45,
         {{&w.functions().AFR_Number[0], true}, {&w.functions().AFR_Number[1], false}},
         {{&w.an_sync_check[0], 1},
          {&w.an_sync_check[1], 0},
          {&w.an_sync_check[2], 1},
          {&w.an_sync_check[3], 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("byte %1 = 0x%2").arg(c.byte).arg(c.value, 0, 16).toStdString());
        image::imageState().CardByte_marks.fill(0);
        byte(c.byte) = uint8_t(c.value);
        refresh();
        for (const auto &[option, selected] : c.options)
            EXPECT_EQ(option->value(), selected) << option->name().toStdString() << option->index();
        for (const auto &[check, value] : c.checks)
            EXPECT_EQ(check->value(), value) << check->index();
        // Selecting an option from code could run its change handler, which must not write during
        // a refresh. This also covers 0x60, whose code matches no option and still has to survive.
        EXPECT_EQ(byte(c.byte), c.value) << "the refresh stores nothing back";
    }
    EXPECT_EQ(mark(1), 0) << "the box role is never marked";
}

TEST_F(OptionRefresh, DigitalOutputBytesAreRepairedUnmarkedWithADebugLine) {
    auto &w = window();
    // The high nibble holds the output's function and the low nibble its sensor, and each is
    // judged separately. 0x9A loses both. 0x75 is accepted whole. 0x85 loses only function 8 and
    // keeps sensor 5, giving 0x05.
    byte(230) = 0x9A;
    byte(240) = 0x75;
    byte(245) = 0x85;
    image::imageState().CardByte_marks[230] = 7; // a mark the repairs leave as it was
    refresh();
    EXPECT_EQ(byte(230), 0x00);
    EXPECT_EQ(byte(240), 0x75);
    EXPECT_EQ(byte(245), 0x05);
    EXPECT_EQ(w.digital_combo.byIndex(1).listIndex(), 0);
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(1).listIndex(), 0);
    EXPECT_EQ(w.digital_combo.byIndex(3).listIndex(), 7);
    EXPECT_EQ(w.digital_combo.byIndex(3).text(), "");
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(3).listIndex(), 5);
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(3).text(), "Air Temp");
    // The filter drops unrelated log lines. The expected order shows that the functions of the
    // outputs are checked before the sensors: output 4's function line precedes output 1's sensor
    // line.
    const QStringList lines = debugLines().filter("Error in Digital");
    EXPECT_EQ(lines,
              (QStringList{"Error in Digital 1 function setting", "Error in Digital 4 function setting",
                           "Error in Digital 1 sensor setting"}));
}

TEST_F(OptionRefresh, TheFanTemperatureFollowsTheOutputsTheImageChose) {
    byte(30) = 90;
    byte(230) = 0x20; // "Fan control"
    refresh();
    EXPECT_TRUE(settingEnabled(30));
    // Going back to function 0 shows that the refresh also disables the setting, and does not
    // merely enable it once.
    byte(230) = 0x00;
    refresh();
    EXPECT_FALSE(settingEnabled(30));
}

TEST_F(OptionRefresh, ErrorCodeChecksCountersAndIdleFrequencyFollowTheImage) {
    auto &w = window();
    // Boxes count from the top bit down: box n is bit 7 - n % 8 of byte 997 + n / 8. So 0x81 in
    // byte 997 ticks boxes 0 and 7, and 0x01 in byte 1009 ticks box 103, the last of 96 to 103.
    byte(997) = 0x81;
    byte(1009) = 0x01;
    byte(11) = 0xA5;
    // A counter byte holds two numbers, each shown in decimal. Warning_label takes the high nibble
    // and Warning_label_high the low one, so 0x3A appears as "3" and "10".
    app().box.Error_counters_master[1011] = 0x3A;
    app().box.Error_counters_master[1017] = 0x52;
    app().box.Error_counters_slave[1015] = 0x94;
    app().box.Error_counters_slave[1016] = 0x07;
    refresh();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w.functions().Err_Code_chk[size_t(i)].value(), i == 0 || i == 7 ? 1 : 0) << i;
    for (int i = 96; i < 104; ++i)
        EXPECT_EQ(w.functions().Err_Code_chk[size_t(i)].value(), i == 103 ? 1 : 0) << i;
    EXPECT_EQ(w.functions().Warning_label.byIndex(1011).caption(), "3");
    EXPECT_EQ(w.functions().Warning_label_high.byIndex(1011).caption(), "10");
    // Only the master's counter 1011 was set, so a zero here shows that the two arrays are not
    // mixed up.
    EXPECT_EQ(w.functions().Warning_label_slave.byIndex(1011).caption(), "0");
    EXPECT_EQ(w.functions().Warning_label_high_slave.byIndex(1011).caption(), "0");
    EXPECT_EQ(w.functions().Warning_label.byIndex(1017).caption(), "5");
    EXPECT_EQ(w.functions().Warning_label_high.byIndex(1017).caption(), "2");
    // The rows "12Vs/Aux3" and "IATs/Aux4" carry the slave's counters of 1015 and 1016.
    EXPECT_EQ(w.functions().Warning_label_slave.byIndex(1015).caption(), "9");
    EXPECT_EQ(w.functions().Warning_label_high_slave.byIndex(1015).caption(), "4");
    EXPECT_EQ(w.functions().Warning_label_high_slave.byIndex(1016).caption(), "7");
    // The scroll takes the high nibble of 0xA5, which is 10. Setting it must not disturb the low
    // nibble, hence the check of the whole byte at the end.
    EXPECT_EQ(w.functions().Idle_control_Freq_scroll.value(), 10);
    EXPECT_EQ(w.functions().Idle_control_Freq_text.text(), "1.8");
    EXPECT_EQ(byte(11), 0xA5);
}

TEST_F(OptionRefresh, AnErrorCodeBoxEditsItsBit) {
    auto &w = window();
    // Box 13 is bit 2 of byte 998, so ticking it gives 0x04. Box 48 is the top bit of byte 1003,
    // so clearing it turns 0xFF into 0x7F and leaves the neighbouring bits alone.
    const struct { int box, byte, before, after; } cases[] = {{13, 998, 0x00, 0x04}, {48, 1003, 0xFF, 0x7F}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        byte(c.byte) = uint8_t(c.before);
        // Brings the box to the old bit first, so that setValue below is a real change, and clears
        // the records so that exactly one write is counted.
        settle();
        w.functions().Err_Code_chk[size_t(c.box)].setValue(c.after > c.before ? 1 : 0);
        EXPECT_EQ(byte(c.byte), c.after);
        EXPECT_EQ(mark(c.byte), 255);
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    }
}

TEST_F(OptionRefresh, TheRpmIndicatorShowsItsRpmAndAMoveIsAFastWriteWithoutUndo) {
    auto &w = window();
    // The speed is 3250 + 50 x value: 60 gives 6250, and the byte's maximum of 255 gives 16000.
    for (auto [value, text] : {std::pair{0, "3250"}, {60, "6250"}, {255, "16000"}}) {
        byte(34) = uint8_t(value);
        refresh();
        EXPECT_EQ(w.functions().gear_shift.text(), text) << value;
    }
    settle();
    w.functions().HScroll_RPMInd.setValue(100);
    EXPECT_EQ(byte(34), 100);
    EXPECT_EQ(mark(34), 255);
    EXPECT_EQ(w.functions().gear_shift.text(), "8250");
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(callsOf("save_to_undolist"), 0);
}

TEST_F(OptionRefresh, TheTypedRpmKeepsFourCharactersAndEnterLimitsIt) {
    auto &w = window();
    // Enter caps the number at 10000, turns text that is no number into 10000 and leaves an empty
    // box empty. For other keys the length before the key counts: with four characters '5' still
    // passes, with five the key is set to 0 and so swallowed, even key 8, Backspace.
    const struct {
        const char *text;
        int key;
        const char *after;
        int keyAfter;
    } cases[] = {
        {"12000", 13, "10000", 13}, {"6000", 13, "6000", 13},   {"", 13, "", 13},
        {"x", 13, "10000", 13},     {"1234", '5', "1234", '5'}, {"12345", '6', "12345", 0},
        {"12345", 8, "12345", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        w.functions().gear_shift.setText(QString::fromLatin1(c.text));
        // The handler takes the key by reference and may change it, so it gets a copy that can be
        // compared afterwards.
        int key = c.key;
        w.functions().gear_shift.onKeyPress(key);
        EXPECT_EQ(w.functions().gear_shift.text(), c.after);
        EXPECT_EQ(key, c.keyAfter);
    }
}

TEST_F(OptionRefresh, EnterStoresTheTypedRpmByTheIndicatorsRuleAndShowsWhatTheByteHolds) {
    auto &w = window();
    const struct {
        const char *typed;
        int stored;
        const char *shown;
    } cases[] = {
        {"6000", 55, "6000"},    // 3250 + 50 x 55
        {"6020", 55, "6000"},    // the nearest step
        {"12000", 135, "10000"}, // limited first
        {"3000", 0, "3250"},     // below the lowest speed the byte holds
        {"9650", 128, "9650"},   // already stored: shown again, no write
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Starting from 128, which is 3250 + 50 x 128 = 9650 rpm, makes the last row an entry
        // without a change. The checks below therefore expect no mark and no write exactly when
        // the stored value is 128.
        byte(34) = 128;
        settle();
        w.functions().gear_shift.setText(QString::fromLatin1(c.typed));
        int key = 13;
        w.functions().gear_shift.onKeyPress(key);
        EXPECT_EQ(byte(34), c.stored);
        EXPECT_EQ(w.functions().HScroll_RPMInd.value(), c.stored);
        EXPECT_EQ(w.functions().gear_shift.text(), c.shown);
        EXPECT_EQ(mark(34), c.stored == 128 ? 0 : 255);
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), c.stored == 128 ? 0 : 1);
    }
}

TEST_F(OptionRefresh, TheHiddenMirrorsShowTheirBytesAndStoreNothing) {
    auto &w = window();
    byte(18) = 40;
    byte(19) = 12;
    byte(23) = 100;
    settle();
    // Taken after settle(), so anything a first refresh would alter is already in the copy. The
    // local name does not hide the namespace in image::, because lookup before :: ignores
    // variables.
    const auto image = image::imageState().CardBytes;
    refresh();
    EXPECT_EQ(w.functions().rpm_openinj_scroll.value(), 40);
    EXPECT_EQ(w.functions().rpm_openinj_text.text(), "2500");
    EXPECT_EQ(w.functions().volt_openinj_scroll.value(), 12);
    EXPECT_EQ(w.functions().boost_limit_scroll.value(), 100);
    EXPECT_TRUE(image::imageState().CardBytes == image);
    EXPECT_EQ(mark(18) + mark(19) + mark(23), 0);
    EXPECT_EQ(callsOf("save_to_undolist"), 0);
}

TEST_F(OptionRefresh, AnUnknownConfigurationIsReportedAtEveryRefreshAndTheCrankViewTurns) {
    addEngine(5, "6", "Semiseq");
    addEngine(5, "6", "Semiseq");
    byte(6) = 5;
    byte(18) = 20;
    // The crank offset of 500 is split: byte 19 holds the low eight bits (244) and the top bits of
    // byte 216 hold the rest (1, shifted to 0x40), so 256 + 244 = 500.
    byte(19) = 500 & 0xFF;
    byte(216) = uint8_t((500 >> 8) << 6);
    clearMessages();
    refresh();
    EXPECT_EQ(window().engine().Engine_setup_combo.listIndex(), 1) << "the later of two entries";
    EXPECT_EQ(window().engine().Crank_Offset_scroll.value(), 500);
    EXPECT_EQ(window().engine().MP_TDC_scroll_text.text(), "271.0");
    EXPECT_EQ(crankView(), 220);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    byte(6) = 77;
    // Messages are not cleared between runs, so the list must hold one copy after the first
    // refresh and two after the second.
    for (int run = 1; run <= 2; ++run) {
        refresh();
        EXPECT_EQ(
            messages(),
            QStringList(run, "The selected Engine configuration 77 is not verified in current RX-20/30"));
    }
    EXPECT_EQ(byte(6), 77);
}

TEST_F(OptionRefresh, WithAnEmptyEngineListEveryRefreshReportsTheConfiguration) {
    // The numbers below count as unknown only while the list has no entries, so the test stops
    // here if the fixture ever fills it.
    ASSERT_EQ(window().engine().Engine_setup_combo.listCount(), 0);
    // Both ends of the byte's range are tried, so 0 is reported like any other number and is not
    // taken for "nothing chosen".
    for (int number : {0, 7, 255}) {
        byte(6) = uint8_t(number);
        clearMessages();
        for (int run = 1; run <= 2; ++run)
            refresh();
        const QString text =
            QStringLiteral("The selected Engine configuration %1 is not verified in current RX-20/30")
                .arg(number);
        EXPECT_EQ(messages(), QStringList(2, text)) << number;
        EXPECT_EQ(byte(6), number);
        EXPECT_EQ(mark(6), 0);
    }
}

TEST_F(OptionRefresh, ErrorRowCaptionsAreFoundByTheirIndex) {
    EXPECT_EQ(window().functions().scrollLabel(1000).caption(), "Crank error");
    EXPECT_EQ(window().functions().scrollLabel(1004).caption(), "Boost limit");
    // The same lookup also serves the low indexes, where it must give the caption of the label
    // held by the tabs.
    EXPECT_EQ(window().functions().scrollLabel(17).caption(),
              window().tabs().scroll_label.byIndex(17).caption());
}

} // namespace
