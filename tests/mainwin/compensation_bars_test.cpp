// The main window's compensation bars (bytes 92..99): what a move stores, marks and
// shows, and the two charts' lines over their load.
#include "core/Numbers.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/CompensationLines.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmPages.h"
#include "settings/SettingsFixture.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::SettingsFixture;

// Moves the bars and follows each value into the card image, its mark, the fast write, the text
// beside the bar and the chart. The bars tested here from 92 to 95 draw on the first PWM chart,
// those from 96 to 99 on the third ignition chart. The load slot decides how a level reads: 99
// means rpm, another slot leads through an_sel to a sensor and its linear scale. The last test
// checks the functions for text, range and line without the window.
constexpr int kCoolantSensor = 7;

class CompensationBars : public SettingsFixture {
protected:
    // Puts sensor 7 on slot 4 with value = byte * 1 - 40 and unit C, and both charts on rpm. Each
    // bar is then brought to the image's value and drawn once. Marks and recorded calls are
    // cleared last, so that a test sees only what its own moves cause.
    CompensationBars() {
        logging::state().an_sel[4] = kCoolantSensor;
        testing_support::setLinearSensor(kCoolantSensor, "LIN", "1", "-40");
        logging::state().Log_Sens_Def_Tab[kCoolantSensor][4] = "C";
        image::settingsState().Slot_PWM_load[0] = 99;
        image::settingsState().Slot_Ign_comp2 = 99;
        for (int i = 92; i <= 99; ++i) {
            main().compensation().scroll.byIndex(i).showImage();
            main().compensation().scroll_Change(i);
        }
        image::imageState().CardByte_marks.fill(0);
        calls.clear();
    }
    mainwin::MainWindowParts main() { return {}; }
    QString text(int i) { return main().compensation().scroll_text.byIndex(i).text(); }
    QString unit(int i) { return main().compensation().scroll_unit_label.byIndex(i).caption(); }
    // Chart column 1 holds x and column 2 holds y; rows 1 to 4 are the line's points from left to
    // right.
    static mainwin::LinePoint point(const ui::Chart &c, int row) { return {c.data(row, 1), c.data(row, 2)}; }
};

TEST_F(CompensationBars, AMovedBarIsStoredMarkedWrittenAndDrawn) {
    main().compensation().scroll.byIndex(93).setValue(150);
    EXPECT_EQ(image::imageState().CardBytes[93], 150);
    EXPECT_EQ(image::imageState().CardByte_marks[93], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    // Two steps make one unit here: 150 * 0.5 = 75.0. Rows 1 and 2 share this height because the
    // line is flat from the left edge to the first level.
    EXPECT_EQ(text(93), "75.0");
    const ui::Chart &chart = main().pwm().PwmMapChart[0];
    EXPECT_EQ(chart.data(1, 2), 75);
    EXPECT_EQ(chart.data(2, 2), 75);
    EXPECT_EQ(chart.axisY.minimum, 0);
    EXPECT_EQ(chart.axisY.maximum, 100);
}

TEST_F(CompensationBars, TheImagesOwnValueStoresNothingYetADirectCallRedraws) {
    const uint8_t held = image::imageState().CardBytes[95];
    main().compensation().scroll.byIndex(95).setValue(held);
    // The text and the last point are spoiled on purpose, so the checks below pass only if the
    // direct call rewrites both. No mark and no write may come of it, since the byte is unchanged.
    main().compensation().scroll_text.byIndex(95).setText("stale");
    main().pwm().PwmMapChart[0].setData(4, 2, -1);
    main().compensation().scroll_Change(95);
    EXPECT_EQ(image::imageState().CardByte_marks[95], 0);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
    EXPECT_EQ(text(95), core::formatNumber(held * 0.5, "0.0"));
    EXPECT_EQ(main().pwm().PwmMapChart[0].data(4, 2), held * 0.5);
}

TEST_F(CompensationBars, LevelsOnRpmAndLimitsInDegrees) {
    const auto w = main();
    // One step is 62.5 rpm, so 40 * 62.5 = 2500.
    w.compensation().scroll.byIndex(92).setValue(40);
    EXPECT_EQ(text(92), "2500");
    EXPECT_EQ(unit(92), "rpm");
    EXPECT_EQ(w.pwm().PwmMapChart[0].axisX.minimum, 0);
    EXPECT_EQ(w.pwm().PwmMapChart[0].axisX.maximum, 10000);

    // The limits are centred on 128 with 0.2 degrees a step: 128 gives 0.0 and 255 gives 127 * 0.2
    // = 25.4, slightly beyond the axis end of 25.
    w.compensation().scroll.byIndex(97).setValue(128);
    w.compensation().scroll.byIndex(99).setValue(255);
    EXPECT_EQ(text(97), "0.0");
    EXPECT_EQ(text(99), "25.4");
    const ui::Chart &ig = w.ignition().IG_3rd_Chart;
    EXPECT_EQ(ig.axisY.minimum, -25);
    EXPECT_EQ(ig.axisY.maximum, 25);
    EXPECT_EQ(ig.axisX.divisions, 10);
    EXPECT_EQ(point(ig, 1).x, 0);
    EXPECT_EQ(point(ig, 4), (mainwin::LinePoint{10000, 25.4}));
    EXPECT_EQ(point(ig, 3).y, 25.4) << "just above the top";
}

TEST_F(CompensationBars, ALevelOnASensorShowsItsValueAndUnit) {
    image::settingsState().Slot_Ign_comp2 = 4;
    // With sensor 7 behind slot 4 the text is 30 - 40 = -10.00, and the axis covers the whole byte
    // range, from 0 - 40 = -40 to 255 - 40 = 215.
    main().compensation().scroll.byIndex(96).setValue(30);
    EXPECT_EQ(text(96), "-10.00");
    EXPECT_EQ(unit(96), "C");
    const ui::Chart &ig = main().ignition().IG_3rd_Chart;
    EXPECT_EQ(ig.axisX.minimum, -40);
    EXPECT_EQ(ig.axisX.maximum, 215);
    EXPECT_EQ(point(ig, 2).x, -10);

    // A slot without a sensor leaves text and chart as they were.
    image::settingsState().Slot_Ign_comp2 = 40;
    main().compensation().scroll.byIndex(96).setValue(31);
    EXPECT_EQ(image::imageState().CardBytes[96], 31) << "the value is still stored";
    EXPECT_EQ(text(96), "-10.00");
    EXPECT_EQ(ig.axisX.maximum, 215);
}

TEST_F(CompensationBars, LoadTextsAndRangesOfTheLoads) {
    // Sensor 8 falls as its byte rises: 10 gives 100 - 10 = 90.00. Its ends are 100 at byte 0 and
    // 100 - 255 = -155 at byte 255, so the range has to swap them to keep low below high.
    testing_support::setLinearSensor(8, "LIN", "-1", "100");
    logging::state().Log_Sens_Def_Tab[8][4] = "5";
    logging::state().an_sel[5] = 8;
    const struct {
        int slot, v;
        std::optional<mainwin::LevelText> text;
        std::optional<mainwin::LoadRange> range;
    } cases[] = {
        {99, 1, mainwin::LevelText{"62.5", "rpm"}, mainwin::LoadRange{0, 10000}},
        {4, 0, mainwin::LevelText{"-40.00", "C"}, mainwin::LoadRange{-40, 215}},
        // A falling sensor still runs upwards; a unit that is a number has one decimal.
        {5, 10, mainwin::LevelText{"90.00", "5.0"}, mainwin::LoadRange{-155, 100}},
        {-1, 0, std::nullopt, std::nullopt},
        {17, 0, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        const auto text = mainwin::levelText(c.slot, c.v);
        // Text and expectation must both be present or both absent; after this check, testing one
        // of them is enough to read the two.
        ASSERT_EQ(text.has_value(), c.text.has_value());
        if (text) {
            EXPECT_EQ(text->text, c.text->text);
            EXPECT_EQ(text->unit, c.text->unit);
        }
        const auto range = mainwin::loadRange(c.slot);
        ASSERT_EQ(range.has_value(), c.range.has_value());
        if (range) {
            EXPECT_EQ(range->low, c.range->low);
            EXPECT_EQ(range->high, c.range->high);
        }
    }
    // After the range come first level, first value, second level, second value. The line holds 5
    // from -40 to 20, rises to 30 at 80 and holds that to 215.
    const auto line = mainwin::compensationLine({-40, 215}, 20, 5, 80, 30);
    EXPECT_EQ(line, (std::array<mainwin::LinePoint, 4>{{{-40, 5}, {20, 5}, {80, 30}, {215, 30}}}));
}

} // namespace
