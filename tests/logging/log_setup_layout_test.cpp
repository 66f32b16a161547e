// The log-settings window's rows in twips, the sensor slots of the analog channels and
// the car window's unit arithmetic.
#include <gtest/gtest.h>

#include "logging/CarUnits.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupLayout.h"
#include "logging/SensorSlots.h"

namespace {

using namespace logging;

// Shows the first rows of each column. The right column's channels follow the left one's in the
// same array, so a left count above kSetupLeftColumnChannels would spill into the right column,
// and the indexing does not check its bounds.
std::array<bool, kSetupChannels> shownRows(int left, int right) {
    std::array<bool, kSetupChannels> shown{};
    for (int c = 0; c < left; ++c)
        shown[size_t(c)] = true;
    for (int c = 0; c < right; ++c)
        shown[size_t(kSetupLeftColumnChannels + c)] = true;
    return shown;
}

// The frame is 525 above the rows, 240 per row and 240 below, counted for the longer column: 64
// rows give 525 + 15360 + 240 = 16125. The strip is 480 shorter. With no rows the margins remain,
// 765 and 285.
TEST(LogSetupLayout, FrameHoldsTheLongerColumn) {
    struct Case {
        int left, right, frameHeight, stripHeight;
    };
    const Case cases[] = {
        {64, 10, 16125, 15645}, // 525 + 64 * 240 + 240
        {10, 65, 525 + 65 * 240 + 240, 525 + 65 * 240 - 240},
        {0, 0, 765, 285},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " + " << c.right);
        const SetupLayout l = layOutSetupRows(shownRows(c.left, c.right), 12750, 9615, 0);
        EXPECT_EQ(l.frameHeight, c.frameHeight);
        EXPECT_EQ(l.stripHeight, c.stripHeight);
    }
}

TEST(LogSetupLayout, HiddenRowsTakeNoSpaceAndColumnsStartApart) {
    auto shown = shownRows(64, 65);
    // With rows 1 and 2 hidden, row 3 moves up to the second place, one step of 240 below row 0.
    // Its check box sits 240 above its own top, at 525.
    shown[1] = shown[2] = false;
    const SetupLayout l = layOutSetupRows(shown, 12750, 9615, 0);
    EXPECT_EQ(l.rows[0].top, 525);
    EXPECT_EQ(l.rows[3].top, 525 + 240);
    EXPECT_EQ(l.rows[3].checkTop, 525);
    EXPECT_EQ(l.rows[64].top, 525) << "the right column starts at the top again";
    // Channel 128 is the 65th row of the right column, so 64 steps lie above it; the rows hidden
    // on the left do not shift it.
    EXPECT_EQ(l.rows[128].top, 525 + 64 * 240);
    // Left combos stretch to 500 short of the right column; the right column starts 4200
    // from the window's right edge.
    EXPECT_EQ(l.rightStripLeft, 12750 - 4200);
    EXPECT_EQ(l.rows[0].comboLeft + l.rows[0].comboWidth, 12750 - 4200 - 500);
    EXPECT_GE(l.rows[64].labelLeft, l.rightStripLeft);
    EXPECT_LE(l.rows[64].comboLeft + l.rows[64].comboWidth, l.frameWidth);
    EXPECT_EQ(l.frameWidth, 12750 - 1000);
    EXPECT_EQ(l.buttonLeft, 12750 - 1000 - 2200);
}

// The frame is 16125 high here. The bar shows while the window is lower than the frame's bottom
// edge plus 500, so 16625 is just enough to hide it and 16624 is not. A frame scrolled to -7100
// ends at 9025, and 9525 fits into 9615: the bar goes once the end has been reached.
TEST(LogSetupLayout, ScrollBarOnlyWhenTheFrameReachesBelowTheWindow) {
    struct Case {
        int height, frameTop;
        bool shown;
    };
    const Case cases[] = {
        {9615, 0, true},        {16125 + 501, 0, false}, {16125 + 500, 0, false},
        {16125 + 499, 0, true}, {9615, -7100, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.frameTop);
        const SetupLayout l = layOutSetupRows(shownRows(64, 10), 12750, c.height, c.frameTop);
        EXPECT_EQ(l.scrollShown, c.shown);
        // The bar's place is checked only where it is shown; for a hidden bar these fields are
        // left open.
        if (c.shown) {
            EXPECT_EQ(l.scrollHeight, c.height - 800);
            EXPECT_EQ(l.scrollLeft, 12750 - 800);
        }
    }
}

TEST(SensorSlots, AnalogChannelsAndTheirTwins) {
    SignalChannels family;
    // The slots come from this layout and not from the channel number alone; a family without it
    // yields no slot, as the last check shows.
    setStandAloneSignalChannels(family);
    struct Case {
        int channel;
        std::optional<int> slot, twin;
    };
    // Channels 1 to 8 in the table use the slot of their own number, 41 and 42 use slots 15 and
    // 16. A twin lies 34 channels higher, 3 with 37, and channels 7 and 8 have none. The link runs
    // one way: 37 has neither a slot nor a twin of its own.
    const Case cases[] = {
        {0, {}, {}}, {1, 1, 35},   {3, 3, 37},   {6, 6, 40},   {7, 7, {}},   {8, 8, {}},
        {9, {}, {}}, {37, {}, {}}, {41, 15, {}}, {42, 16, {}}, {43, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(analogSlot(family, c.channel), c.slot);
        EXPECT_EQ(twinChannel(family, c.channel), c.twin);
    }
    // Before the layout no channel carries an input.
    EXPECT_EQ(analogSlot(SignalChannels{}, 3), std::nullopt);
}

// Capitals count: "mph" is an option, "MPH" is not. An unknown text gives no option instead of
// falling back to the first one.
TEST(CarUnits, UnitTextsChooseOptionsExactly) {
    struct Case {
        CarUnit unit;
        QString text;
        std::optional<int> option;
    };
    const Case cases[] = {
        {CarUnit::Speed, "km/h", 0}, {CarUnit::Speed, "mph", 1},     {CarUnit::Speed, "m/s", 2},
        {CarUnit::Speed, "MPH", {}}, {CarUnit::Speed, "", {}},       {CarUnit::Weight, "lbs", 1},
        {CarUnit::Weight, "Kg", {}}, {CarUnit::Torque, "ft-lbs", 1}, {CarUnit::Torque, "nm", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(carUnitOption(c.unit, c.text), c.option) << c.text.toStdString();
}

// Shown as the design's gearing figures are: two decimals, halves to even.
TEST(CarUnits, SpeedConversionShowsTwoDecimals) {
    struct Case {
        QString box;
        int from, to;
        QString result;
    };
    // From and to are the option numbers of the speed unit, 0 for km/h, 1 for mph and 2 for m/s.
    // Trailing zeros are dropped, so 4.797 shows as "4.8". Equal units are still rounded: 0.125 is
    // an exact tie in binary and goes to the even 0.12. Text that is no number counts as 0.
    const Case cases[] = {
        {"7.72", 0, 1, "4.8"},  {"37.01", 0, 1, "23"}, {"4.79712222222222", 1, 0, "7.72"},
        {"2.237", 1, 2, "1"},   {"1", 2, 1, "2.24"},   {"10", 2, 0, "36"},
        {"7.72", 0, 0, "7.72"}, {"abc", 0, 1, "0"},    {"0.125", 2, 2, "0.12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(convertGearing(c.box, c.from, c.to), c.result) << c.box.toStdString();
}

// Weights are rounded to whole numbers: 1000 * 2.2046 gives 2205. Doubling 20000 and more gives
// about 44092, above 32767, so there is no result.
TEST(CarUnits, WeightConversionAndCalculator) {
    EXPECT_EQ(convertWeight("1000", true), "2205");
    EXPECT_EQ(convertWeight("2205", false), "1000");
    EXPECT_EQ(convertWeight("heavy", true), std::nullopt);
    EXPECT_EQ(convertWeight("20000", true), std::nullopt) << "beyond 16 bits";

    const QString zero =
        "No gearing was calculated: the RPM at the specified speed reads as 0, and the gearing "
        "is the speed per 1000 RPM.";
    const QString range =
        "No gearing was calculated: the speed and the RPM must each lie between -32768 and 32767.";
    struct Case {
        QString speed, rpm;
        std::optional<QString> result;
        QString refusal;
    };
    // The two functions must agree: a result goes with an empty refusal, and a refusal with no
    // result. 135 / 4000 * 1000 is 33.75. The RPM is read as a whole number, so "0.4" and "rpm"
    // both count as 0. The range is judged before the zero, as "40000" with "0" shows. A speed
    // that is no number counts as 0 and is not refused.
    const Case cases[] = {
        {"135", "4000", "33.75", {}}, {"135", "0", {}, zero},       {"135", "0.4", {}, zero},
        {"135", "rpm", {}, zero},     {"135", "40000", {}, range},  {"40000", "4000", {}, range},
        {"40000", "0", {}, range},    {"100", "3000", "33.33", {}}, {"x", "4000", "0", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(gearingFromSpeed(c.speed, c.rpm), c.result)
            << c.speed.toStdString() << " " << c.rpm.toStdString();
        EXPECT_EQ(gearingRefusal(c.speed, c.rpm), c.refusal)
            << c.speed.toStdString() << " " << c.rpm.toStdString();
    }
}

} // namespace
