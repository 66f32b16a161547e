// The digital outputs: what each function does to its output's levels, input list and
// picture, the fan temperature that follows the "Fan control" outputs, and the input
// list's sensor slot.
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/DigitalRules.h"
#include "settings/MapOptionLists.h"
#include "settings/SettingsFixture.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"

namespace {

using namespace settings;

// The sensor input is used exactly where the analog levels are enabled, for functions 5 and 6. The
// chart belongs to 4, 5 and 6, those that use at least one pair of levels.
TEST(DigitalFunctions, EachFunctionUsesForcesOrGreysItsLevels) {
    using L = Levels;
    struct Case {
        int index;
        L rpm, analog;
        bool sensor, chart;
    };
    // Disabled and Forced both grey a setting, but they treat its bytes differently: disabled
    // levels keep their values, forced ones are overwritten with 0 and 255.
    const Case cases[] = {
        {0, L::Disabled, L::Disabled, false, false}, {1, L::Disabled, L::Disabled, false, false},
        {2, L::Disabled, L::Disabled, false, false}, {3, L::Disabled, L::Disabled, false, false},
        {4, L::Enabled, L::Forced, false, true},     {5, L::Forced, L::Enabled, true, true},
        {6, L::Enabled, L::Enabled, true, true},
    };
    for (const Case &c : cases) {
        const auto f = digitalFunction(c.index);
        // An empty result must end the test here, since the lines below dereference it.
        ASSERT_TRUE(f) << c.index;
        EXPECT_EQ(f->rpm, c.rpm) << c.index;
        EXPECT_EQ(f->analog, c.analog) << c.index;
        EXPECT_EQ(f->sensorInput, c.sensor) << c.index;
        EXPECT_EQ(f->chart, c.chart) << c.index;
    }
    // Outside 0 to 6 there is no function. The result is empty rather than a default, which lets a
    // caller leave its controls alone.
    for (int none : {-1, 7, 8})
        EXPECT_FALSE(digitalFunction(none)) << none;
}

class DigitalOutputs : public testing_support::SettingsFixture {
protected:
    // The tests choose entries by index, so the lists must be filled before a test body runs.
    DigitalOutputs() {
        core::ErrorScope es("");
        fillOptionLists(window(), es);
    }
    // The window shows the image, and nothing is left marked or recorded.
    void settle() {
        mainwin::MainWindowParts{}.Update_All();
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    // `n` is the control index, not the output's number: 3 is output 4 and 4 is output 5. A block
    // is one byte for function and input followed by four level bytes. Block 1 starts at byte 230
    // and block 4 at 245.
    void setBlock(int n, std::array<int, 5> bytes) {
        for (int i = 0; i < 5; ++i)
            image::imageState().CardBytes[size_t(digitalBlock(n) + i)] = uint8_t(bytes[size_t(i)]);
    }
    int byte(int b) { return image::imageState().CardBytes[size_t(b)]; }
    // A marked byte holds 255, an unmarked one 0.
    int mark(int b) { return image::imageState().CardByte_marks[size_t(b)]; }
};

TEST_F(DigitalOutputs, AFunctionSetsItsLevelsInputListAndPicture) {
    struct Case {
        const char *what;
        int n, function;
        std::array<int, 4> levels;   // bytes b+1..b+4 afterwards
        std::array<bool, 4> enabled; // their settings
        bool input, picture;
    };
    const Case cases[] = {
        {"output 4 RPM controlled", 3, 4, {50, 60, 0, 255}, {true, true, false, false}, false, true},
        {"output 1 Analog controlled", 1, 5, {0, 255, 70, 80}, {false, false, true, true}, true, true},
        {"output 2 RPM & Analog controlled", 2, 6, {50, 60, 70, 80}, {true, true, true, true}, true, true},
        {"output 5 Fault code", 4, 3, {50, 60, 70, 80}, {false, false, false, false}, false, false},
        {"output 1 ASD/DME", 1, 0, {50, 60, 70, 80}, {false, false, false, false}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int b = digitalBlock(c.n);
        // Start from the other side: "RPM & Analog controlled", or "ASD/DME" for that one.
        const int start = c.function == 6 ? 0 : 6;
        // The function is in the high nibble and the input in the low one. Starting from function
        // 6 with input 3 gives 6 << 4 | 3 = 0x63. The four levels differ from each other, so a
        // mix-up would show.
        const std::array<int, 5> before{start << 4 | 3, 50, 60, 70, 80};
        setBlock(c.n, before);
        settle();
        // Created after settle(), so that only refreshes caused by the choice are counted.
        testing_support::RefreshProbe probe;
        window().digital_combo.byIndex(c.n).setListIndex(c.function);

        EXPECT_EQ(byte(b), c.function << 4 | 3) << "the input nibble stays";
        // RPM controlled keeps 50 and 60 and turns 70 and 80 into 0 and 255. Fault code greys all
        // four levels but leaves their bytes as they were.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(byte(b + 1 + i), c.levels[size_t(i)]) << b + 1 + i;
            EXPECT_EQ(settingEnabled(b + 1 + i), c.enabled[size_t(i)]) << b + 1 + i;
        }
        // The function and the forced levels that changed, and no other byte.
        for (int i = b; i <= b + 4; ++i)
            EXPECT_EQ(mark(i), byte(i) != before[size_t(i - b)] ? 255 : 0) << i;
        // The refresh chooses the list entry again from the stored byte, so the entry must survive
        // that round trip.
        EXPECT_EQ(window().digital_combo.byIndex(c.n).listIndex(), c.function);
        EXPECT_EQ(window().Digital_sensor_combo.byIndex(c.n).enabled(), c.input);
        EXPECT_EQ(window().outputs().Digital_Sensor_label.byIndex(c.n).enabled(), c.input);
        EXPECT_EQ(window().outputs().Dig_chart_frame.byIndex(c.n).visible(), c.picture);
        EXPECT_GE(probe.refreshes, 1) << "a function ends in a full refresh";
    }
}

TEST_F(DigitalOutputs, TheEmptyEntryStoresSevenAndLeavesEveryControl) {
    // The RPM levels already hold 0 and 255, the values that function 5 forces, so the block is
    // consistent from the start.
    setBlock(1, {0x52, 0, 255, 70, 80}); // Analog controlled
    settle();
    window().digital_combo.byIndex(1).setListIndex(7);
    // The blank entry is stored like any other: 0x52 becomes 7 << 4 | 2 = 0x72. Since 7 has no
    // function, the settings, input list and picture keep the state of function 5.
    EXPECT_EQ(byte(230), 0x72);
    EXPECT_FALSE(settingEnabled(231));
    EXPECT_TRUE(settingEnabled(233));
    EXPECT_TRUE(window().Digital_sensor_combo.byIndex(1).enabled());
    EXPECT_TRUE(window().outputs().Dig_chart_frame.byIndex(1).visible());
    EXPECT_EQ(byte(233), 70);
}

TEST_F(DigitalOutputs, TheFanTemperatureIsUsedOnlyWhileAnOutputIsFanControl) {
    auto &w = window();
    settle();
    // Index 2 is output 2 and index 4 is output 5. Two outputs are used so that one of them can
    // leave fan control while the other keeps it.
    w.digital_combo.byIndex(2).setListIndex(kFanControl);
    EXPECT_TRUE(settingEnabled(30));
    w.tabs().scroll.byIndex(30).setValue(100);
    w.digital_combo.byIndex(4).setListIndex(kFanControl);
    // Output 2 gives up the fan, but the temperature may not be reset while another output still
    // needs it.
    w.digital_combo.byIndex(2).setListIndex(3);
    EXPECT_TRUE(settingEnabled(30)) << "output 5 still controls the fan";
    EXPECT_EQ(byte(30), 100);

    // With the last fan output gone, the temperature returns to 0 in the byte and in the bar, and
    // the setting is greyed.
    w.digital_combo.byIndex(4).setListIndex(0);
    EXPECT_EQ(byte(30), 0) << "set through its bar";
    EXPECT_EQ(w.tabs().scroll.byIndex(30).value(), 0);
    EXPECT_FALSE(settingEnabled(30));
}

TEST_F(DigitalOutputs, AnInputShowsTheAnalogLevelsInItsSensorsUnit) {
    auto &w = window();
    auto &log = logging::state();
    core().Slot_MAP = 3;
    // Slot 3 is tied to sensor 6, whose factor is 0.01 and offset 0. Raw levels of 100 and 200
    // must then read 1.00 and 2.00.
    log.an_sel[3] = 6;
    testing_support::setLinearSensor(6, "LIN", "0.01", "0");
    log.Log_Sens_Def_Tab[6][4] = "bar";
    setBlock(4, {0x60, 0, 0, 100, 200});
    settle();

    testing_support::RefreshProbe probe;
    w.Digital_sensor_combo.byIndex(4).setListIndex(2); // "MAP"
    EXPECT_EQ(byte(245), 0x62);
    EXPECT_EQ(mark(245), 255);
    EXPECT_EQ(image::settingsState().Slot_Digital_out[4], 3);
    EXPECT_EQ(w.tabs().scroll_text.byIndex(248).text(), "1.00");
    EXPECT_EQ(w.tabs().scroll_text.byIndex(249).text(), "2.00");
    EXPECT_EQ(w.tabs().scroll_unit_label.byIndex(249).caption(), "bar");
    // Only the display is converted. The raw levels keep their values and stay unmarked, and the
    // input nibble is the only thing stored.
    EXPECT_EQ(byte(248), 100);
    EXPECT_EQ(byte(249), 200);
    EXPECT_EQ(mark(248), 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(probe.refreshes, 0) << "an input does not refresh";

    w.Digital_sensor_combo.byIndex(4).setListIndex(6); // the blank entry
    // The blank entry is stored in the nibble, but it names no sensor, so the slot keeps the one
    // chosen before.
    EXPECT_EQ(byte(245), 0x66);
    EXPECT_EQ(image::settingsState().Slot_Digital_out[4], 3) << "the slot stays";
}

TEST_F(DigitalOutputs, TheRefreshChoosesFromTheImageAndMarksWhatTheHandlersMirror) {
    auto &w = window();
    setBlock(1, {0x43, 50, 60, 70, 80}); // RPM controlled, coolant input
    // This refresh already overwrites 70 and 80 with the forced 0 and 255. settle() then clears
    // those marks, so the checks further down see new ones only.
    settle();
    EXPECT_EQ(w.digital_combo.byIndex(1).listIndex(), 4);
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(1).listIndex(), 3);
    EXPECT_EQ(image::settingsState().Slot_Digital_out[1], 4);
    EXPECT_EQ(byte(233), 0) << "the forced levels are stored";
    EXPECT_EQ(byte(234), 255);

    // A loaded image with another choice: the levels the choice forces are marked, what the
    // image brought is not, and an unchosen block is not.
    image::imageState().CardBytes[230] = 0x52;
    image::imageState().CardBytes[245] = 0x07; // input 7 has no entry: list and slot stay
    // Set by hand to a value the refresh would not choose, so that an overwritten slot would be
    // noticed.
    image::settingsState().Slot_Digital_out[4] = 5;
    const int listBefore = w.Digital_sensor_combo.byIndex(4).listIndex();
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_EQ(w.digital_combo.byIndex(1).listIndex(), 5);
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(1).listIndex(), 2);
    EXPECT_EQ(image::settingsState().Slot_Digital_out[1], 3);
    // Function 5 forces the RPM pair, so 50 and 60 become 0 and 255.
    EXPECT_EQ(byte(231), 0);
    EXPECT_EQ(byte(232), 255);
    // Byte 230 came with the image and stays unmarked. Bytes 233 and 234 are released but not
    // changed, and 235 is the first byte of the next block.
    for (int i = 230; i <= 235; ++i)
        EXPECT_EQ(mark(i), i == 231 || i == 232 ? 255 : 0) << i;
    EXPECT_EQ(w.Digital_sensor_combo.byIndex(4).listIndex(), listBefore);
    EXPECT_EQ(image::settingsState().Slot_Digital_out[4], 5);
}

} // namespace
