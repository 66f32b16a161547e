// The scroll settings: what a change stores, marks, asks to write and shows.
#include <cmath>

#include "core/CoreState.h"
#include "image/ByteDefinitionState.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "settings/DigitalChart.h"
#include "settings/ScrollTable.h"
#include "settings/SettingsFixture.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::SettingsFixture;

// Moves single setting bars and looks at the image, the marks, the recorded calls and the labels
// beside the bar.
class ScrollSettingsTest : public SettingsFixture {
protected:
    settings::SettingScroll &bar(int b) { return window().tabs().scroll.byIndex(b); }
    QString text(int b) { return window().tabs().scroll_text.byIndex(b).text(); }
    QString unit(int b) { return window().tabs().scroll_unit_label.byIndex(b).caption(); }
    double shown(int b) { return image::settingsState().CardByte_shown_value[size_t(b)]; }
    // Puts `v` into the image and onto the bar without running anything.
    void settle(int b, int v) {
        image::imageState().CardBytes[size_t(b)] = uint8_t(v);
        // Takes the handler out while the bar moves; otherwise the change would be stored, marked
        // and written like a user's. The handler has to go back afterwards, or the test's own move
        // would do nothing.
        auto h = std::exchange(bar(b).onChange, nullptr);
        bar(b).setValue(v);
        bar(b).onChange = h;
        image::imageState().CardByte_marks[size_t(b)] = 0;
        calls.clear();
    }
};

TEST_F(ScrollSettingsTest, AUsersMoveIsStoredOnReleaseMarkedWrittenAndShown) {
    settle(7, 100);
    // Dragging the thumb runs only the Scroll event.
    if (bar(7).onScroll) bar(7).onScroll();
    EXPECT_EQ(image::imageState().CardBytes[7], 100);
    EXPECT_EQ(image::imageState().CardByte_marks[7], 0);

    // Stands for letting go of the thumb: the value changes once and the handler runs once. Byte 7
    // is shown at 10 per step, so 110 reads 1100.
    bar(7).setValue(110);
    EXPECT_EQ(image::imageState().CardBytes[7], 110);
    EXPECT_EQ(image::imageState().CardByte_marks[7], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_EQ(text(7), "1100");
    EXPECT_EQ(shown(7), 1100);
}

TEST_F(ScrollSettingsTest, ACallWithTheImagesValueRedrawsWithoutMarkOrWrite) {
    // The throttle slot leads to log channel 2, and that to sensor 7. Byte 100 then reads 100 x
    // 0.1 + 10 = 20.00.
    core().Slot_Throttle = 2;
    logging::state().an_sel[2] = 7;
    testing_support::setLinearSensor(7, "LIN", "0.1", "10");
    logging::state().Log_Sens_Def_Tab[7][4] = "%";
    settle(12, 100);
    window().tabs().Coolant_Chart.setData(1, 1, 99); // a redraw puts -50 back
    window().outputs().Dig1_shape[4].setLeft(1);     // the digital pictures are redrawn too

    // Called directly because bar and image both hold 100 already, so moving the bar there would
    // change nothing.
    window().tabs().scroll_Change(12);
    EXPECT_EQ(image::imageState().CardByte_marks[12], 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(text(12), "20.00");
    EXPECT_EQ(unit(12), "%");
    EXPECT_EQ(shown(12), 20);
    const auto &b = image::imageState().CardBytes;
    // The shape's position is a whole number, so the computed one is rounded before the
    // comparison.
    EXPECT_EQ(window().outputs().Dig1_shape[4].left(),
              std::lround(settings::digitalChart(b[231], b[232], b[233], b[234]).cells[4].left));
    EXPECT_EQ(window().tabs().Coolant_Chart.data(1, 1), -50);
    EXPECT_EQ(window().tabs().Battery_chart.data(4, 1), 20);
    EXPECT_EQ(window().tabs().Start_fuel_chart.data(4, 1), 15);
}

TEST_F(ScrollSettingsTest, TextsFollowTheByteDefinitions) {
    struct Case {
        int byte, value;
        const char *text;
    };
    // Byte 17 starts at 3250 and gains 50 per step, which gives 16000 at 255; byte 36 has 30 per
    // step, so 15 reads 450. Bytes 190 and 221 have their zero at 128.
    for (const Case &c :
         {Case{17, 0, "3250"}, Case{17, 255, "16000"}, Case{79, 0, "0.816"}, Case{190, 128, "0.0"},
          Case{643, 10, "-2.0"}, Case{36, 15, "450"}, Case{221, 128, "0.0"}}) {
        // Starts from a different value, because setting a bar to the value it already has would
        // not run the handler.
        settle(c.byte, c.value == 0 ? 1 : 0);
        bar(c.byte).setValue(c.value);
        EXPECT_EQ(text(c.byte), c.text) << "byte " << c.byte << " = " << c.value;
    }
}

TEST_F(ScrollSettingsTest, TheDigitalOutputsRpmLevelsAreShownInRpm) {
    // 160 x 62.5: an engine speed, never a percentage.
    for (int b : {231, 232, 236, 237, 241, 242, 246, 247}) {
        settle(b, 0);
        bar(b).setValue(160);
        EXPECT_EQ(text(b), "10000") << "byte " << b;
        EXPECT_EQ(unit(b), "rpm") << "byte " << b;
    }
}

TEST_F(ScrollSettingsTest, RuleBytesOfTheTableHaveTheirDisplayDefinition) {
    // The table keeps no offsets or factors of its own: every rule byte needs one.
    for (const settings::ScrollSetting &s : settings::scrollSettings()) {
        if (s.shown != settings::Shown::Rule) continue;
        // With a factor of 0, every value of the byte would show the same number.
        EXPECT_NE(image::byteDefinitions().CardByte_factor[size_t(s.byte)], 0) << "byte " << s.byte;
        EXPECT_FALSE(image::byteDefinitions().CardByte_format[size_t(s.byte)].isEmpty()) << "byte " << s.byte;
    }
}

TEST_F(ScrollSettingsTest, TheNarrowTargetShowsVoltsOrTheAfrSensor) {
    core().Slot_AFR = 1;
    logging::state().an_sel[1] = 3;
    testing_support::setLinearSensor(3, "LIN", "0.05", "10");
    logging::state().Log_Sens_Def_Tab[3][4] = "AFR";
    settle(226, 0);

    // Bit 1 of byte 215 chooses the scale. When it is clear, the 255 steps cover 5 volts, so 51
    // reads 1.00 V.
    image::imageState().CardBytes[215] = 0x00;
    bar(226).setValue(51);
    EXPECT_EQ(text(226), "1.00");
    EXPECT_EQ(unit(226), "V");

    image::imageState().CardBytes[215] = 0x02;
    // Changing byte 215 in the image alone redraws nothing, so the text is rebuilt by hand. The
    // sensor then gives 51 x 0.05 + 10 = 12.55.
    window().tabs().scroll_Change(226);
    EXPECT_EQ(text(226), "12.55");
    EXPECT_EQ(unit(226), "AFR");
}

TEST_F(ScrollSettingsTest, SixteenBitSettingsStoreBothBytesUnmarked) {
    window().tabs().scroll_16b.byIndex(80).setValue(1000);
    // The low byte comes first: 232 + 3 x 256 = 1000. Unlike the one-byte bars, a pair is stored
    // without a mark or a write request.
    EXPECT_EQ(image::imageState().CardBytes[80], 232);
    EXPECT_EQ(image::imageState().CardBytes[81], 3);
    EXPECT_EQ(text(80), "1000");
    EXPECT_EQ(image::imageState().CardByte_marks[80], 0);
    EXPECT_EQ(image::imageState().CardByte_marks[81], 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
}

TEST_F(ScrollSettingsTest, APairAboveTheBarIsShownAtItsEndAndKeptEvenWhenTheBarIsAlreadyThere) {
    // From 0 the bar has to move to its end, while from 32767 it does not move at all. The image
    // must survive both.
    for (int barBefore : {0, 32767}) {
        SCOPED_TRACE(barBefore);
        // This move stores its own value into the pair, so the two bytes can only be filled after
        // it.
        window().tabs().scroll_16b.byIndex(82).setValue(barBefore);
        image::imageState().CardBytes[82] = 0xFF;
        image::imageState().CardBytes[83] = 0xFF;
        window().tabs().Show_16b_from_image(82);
        EXPECT_EQ(window().tabs().scroll_16b.byIndex(82).value(), 32767);
        EXPECT_EQ(image::imageState().CardBytes[82], 0xFF);
        // Storing the bar's end would have left 0x7F here.
        EXPECT_EQ(image::imageState().CardBytes[83], 0xFF) << "showing never writes the bar's end back";
        EXPECT_EQ(text(82), "65535");
        EXPECT_EQ(image::imageState().CardByte_marks[83], 0);
    }
}

TEST_F(ScrollSettingsTest, AnImageByteOutsideTheBarLeavesBarAndByte) {
    settle(21, 20);
    image::imageState().CardBytes[21] = 60; // dwell bar ends at 50
    // The bar cannot hold 60, so it keeps 20 and the image keeps 60: neither side is bent to fit
    // the other.
    window().tabs().Update_Scroll(21);
    EXPECT_EQ(bar(21).value(), 20);
    EXPECT_EQ(image::imageState().CardBytes[21], 60);
    EXPECT_EQ(calls.size(), 0) << "no Change ran";
}

TEST_F(ScrollSettingsTest, AntispinBytesAreStoredAndMarkedButTheirTextStays) {
    // The planted text and shown value differ from what 40 would give, so they reveal whether the
    // handler touched them.
    window().tabs().scroll_text.byIndex(2003).setText("7");
    image::settingsState().CardByte_shown_value[2003] = 7;
    bar(2003).setValue(40);
    EXPECT_EQ(image::imageState().CardBytes[2003], 40);
    EXPECT_EQ(image::imageState().CardByte_marks[2003], 255);
    EXPECT_EQ(text(2003), "7");
    EXPECT_EQ(shown(2003), 7);
}

TEST_F(ScrollSettingsTest, NoAntilagSensorLeavesTextUnitAndShownValue) {
    // Slot 0 means that no sensor is assigned. The byte is still stored and marked; only the
    // display has no scale to use and stays as it was.
    image::settingsState().Slot_Antilag_temp = 0;
    window().tabs().scroll_text.byIndex(177).setText("old");
    image::settingsState().CardByte_shown_value[177] = 3.5;
    bar(177).setValue(100);
    EXPECT_EQ(image::imageState().CardBytes[177], 100);
    EXPECT_EQ(image::imageState().CardByte_marks[177], 255);
    EXPECT_EQ(text(177), "old");
    EXPECT_EQ(unit(177), "V");
    EXPECT_EQ(shown(177), 3.5);
}

TEST_F(ScrollSettingsTest, AnUnusableSensorDefinitionLeavesTheText) {
    core().Slot_Coolant = 4;
    struct Case {
        int sensor;
        const char *decimals;
    };
    // The first two numbers do not name a usable sensor. The third sensor exists, but its count of
    // decimals is not a number.
    for (const Case &c : {Case{-1, "1"}, Case{200, "1"}, Case{9, "x"}}) {
        logging::state().an_sel[4] = c.sensor;
        if (c.sensor == 9) testing_support::setLinearSensor(9, "LIN", "1", "0", c.decimals);
        window().tabs().scroll_text.byIndex(30).setText("kept");
        window().tabs().scroll_Change(30);
        EXPECT_EQ(text(30), "kept") << "sensor " << c.sensor;
    }
}

TEST_F(ScrollSettingsTest, SensorScaledTextsFollowTheirSlotWhenRebuilt) {
    image::settingsState().Slot_Lambda_load = 2;
    logging::state().an_sel[2] = 5;
    testing_support::setLinearSensor(5, "LIN", "0.01", "0");
    logging::state().Log_Sens_Def_Tab[5][4] = "bar";
    settle(227, 100);
    settle(229, 50);
    window().tabs().Update_scroll_change();
    // Both texts use the lambda load sensor: 100 x 0.01 and 50 x 0.01.
    EXPECT_EQ(text(227), "1.00");
    EXPECT_EQ(text(229), "0.50");

    image::settingsState().Slot_Lambda_load = 3;
    logging::state().an_sel[3] = 6;
    testing_support::setLinearSensor(6, "LIN", "0.02", "0");
    window().tabs().Update_scroll_change();
    // The same byte now reads through sensor 6: 100 x 0.02. The rebuild only redraws, so the byte
    // stays unmarked.
    EXPECT_EQ(text(227), "2.00");
    EXPECT_EQ(image::imageState().CardByte_marks[227], 0);
}

TEST_F(ScrollSettingsTest, TheBoostCutShowsOffAtItsTop) {
    window().tabs().scroll_text.byIndex(23).setText("x");
    image::settingsState().CardByte_shown_value[23] = 1.5;
    bar(23).setValue(255);
    EXPECT_EQ(text(23), "OFF");
    // "OFF" is a text without a number behind it, so the remembered value keeps its last state.
    EXPECT_EQ(shown(23), 1.5);
}

TEST_F(ScrollSettingsTest, ReversedBarsKeepTheirLimits) {
    // On a reversed bar min() is the larger end, so code that checks a range must not assume that
    // min() lies below max().
    EXPECT_TRUE(bar(171).reversed());
    EXPECT_EQ(bar(171).min(), 255);
    EXPECT_EQ(bar(171).max(), 0);
    EXPECT_EQ(bar(36).largeChange(), 1);
    EXPECT_EQ(bar(21).high(), 50);
}

} // namespace
