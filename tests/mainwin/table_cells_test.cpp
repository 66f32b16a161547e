// The 2-D tables' rules: axis texts, shown values, typed texts to bytes and caps.
#include <gtest/gtest.h>

#include "logging/LogState.h"
#include "mainwin/TableCells.h"
#include "support/AppFixture.h"
#include "support/SensorFixtures.h"

namespace {

using namespace mainwin::tables;

// Pins the conversions behind the 2-D tables: row numbers to axis texts and raw counts, stored
// bytes to shown values, and typed texts back to bytes with out-of-range input capped. Most tests
// call plain functions with literal values; those about sensor texts first define linear sensors
// through a fixture and convert by sensor number. Shown and typed directions are checked side by
// side because a byte can't hold every typed value, so what is displayed afterwards may differ
// from what was entered.
TEST(TableCells, AxisTexts) {
    EXPECT_EQ(voltageText(1), "0.00");
    EXPECT_EQ(voltageText(2), "0.25");
    EXPECT_EQ(voltageText(21), "5.00");
    // Halves away from zero.
    const struct {
        // A row is 5 V / 16 = 0.3125 V. Row 3 gives exactly 0.625 and row 11 exactly 3.125, the
        // halves that rounding to even would turn into 0.62 and 3.12.
        int row;
        const char *text;
    } lambda[] = {{1, "0.00"}, {2, "0.31"}, {3, "0.63"}, {11, "3.13"}, {16, "4.69"}, {17, "5.00"}};
    for (const auto &c : lambda)
        EXPECT_EQ(lambdaVoltageText(c.row), c.text) << c.row;
    EXPECT_EQ(rpmText(1), "0");
    EXPECT_EQ(rpmText(2), "500");
    EXPECT_EQ(rpmText(21), "10000");
    // Differs from rpmText in the first row alone among those checked: "000" against "0".
    EXPECT_EQ(staticRpmText(1), "000");
    EXPECT_EQ(staticRpmText(2), "500");
    EXPECT_EQ(staticRpmText(21), "10000");
    EXPECT_EQ(rawOfRow(1), 0);
    // 0.25 V per row is 1632 counts, and 20 steps reach 32640. The lambda axis gets to the same
    // end in 16 steps of 2040.
    EXPECT_EQ(rawOfRow(2), 1632);
    EXPECT_EQ(rawOfRow(21), 32640);
    EXPECT_EQ(lambdaRawOfRow(2), 2040);
    EXPECT_EQ(lambdaRawOfRow(17), 32640);
}

TEST(TableCells, Ig2ndMapValuesAndTypedTexts) {
    // The shown value is (byte - 128) / 5, so 121 reads as -7 / 5 = -1.4.
    EXPECT_EQ(ig2ndText(128), "0.0");
    EXPECT_EQ(ig2ndText(0), "-25.6");
    EXPECT_EQ(ig2ndText(255), "25.4");
    EXPECT_EQ(ig2ndText(121), "-1.4");
    const struct {
        const char *text;
        int byte;
        const char *capped;
    } cases[] = {
        {"1,3", 134, "1,3"},   {"1.3", 134, "1.3"},   {"-1,3", 121, "-1,3"}, {"0.19", 128, "0.19"},
        {"25.4", 255, "25.4"}, {"-25.6", 0, "-25.6"}, {"30", 255, "25.4"},   {"-30", 0, "-25.6"},
        {"-", 128, "-"},       {"", 128, ""},         {"-4", 108, "-4"},     {"abc", 128, "abc"},
        {"3", 143, "3"},       {"5", 153, "5"},       {"2", 138, "2"},
    };
    // The byte is value x 5 + 128 with the fraction cut off: -1,3 gives 121.5 and is stored as
    // 121, which shows as -1.4. Text without a number counts as 0 and gives 128. The cap rewrites
    // a text that is out of range and otherwise returns it untouched, comma included.
    for (const auto &c : cases) {
        EXPECT_EQ(ig2ndByte(c.text), c.byte) << c.text;
        EXPECT_EQ(ig2ndCap(c.text), c.capped) << c.text;
    }
}

TEST(TableCells, FuelCompensationPercentOnBothScales) {
    const struct {
        int byte;
        bool wide;
        const char *text;
    } shown[] = {{100, false, "0"}, {100, true, "100"},  {50, true, "0"},    {0, false, "-100"},
                 {0, true, "-100"}, {255, false, "155"}, {255, true, "410"}, {66, true, "32"}};
    // The narrow scale shows byte - 100, the wide one (byte - 50) x 2. Byte 100 is therefore 0 or
    // 100 percent depending on the flag, and 255 is 155 or 410.
    for (const auto &c : shown)
        EXPECT_EQ(fuelCompText(uint8_t(c.byte), c.wide), c.text) << c.byte << c.wide;
    const struct {
        const char *text;
        bool wide;
        int byte;
        const char *capped;
    } typed[] = {
        {"10", false, 110, "10"},     {"200", false, 255, "155"}, {"155", false, 255, "155"},
        {"-150", false, 0, "-100"},   {"33", true, 66, "33"},     {"500", true, 255, "410"},
        {"-", false, 100, "-"},       {"", true, 50, ""},         {"x", false, 100, "x"},
        {"12,5", false, 112, "12,5"},
    };
    // On the wide scale 33 becomes 33 / 2 + 50 = 66.5, stored as 66 and shown again as 32. Text
    // that is no number gives the byte for 0 percent, 100 or 50 by scale.
    for (const auto &c : typed) {
        EXPECT_EQ(fuelCompByte(c.text, c.wide), c.byte) << c.text << c.wide;
        EXPECT_EQ(fuelCompCap(c.text, c.wide), c.capped) << c.text << c.wide;
    }
}

TEST(TableCells, FuelChartRangesByFunction) {
    // A function number outside 0 to 2 yields no ranges, so callers have to test the result before
    // using it.
    EXPECT_FALSE(fuelChartRanges(-1, false, false));
    EXPECT_FALSE(fuelChartRanges(3, false, false));
    const auto none = fuelChartRanges(0, true, true);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->map.maximum, 25);
    EXPECT_EQ(none->mapUnit, "ms");
    EXPECT_EQ(none->rpm.maximum, 200);
    EXPECT_EQ(none->rpm.divisions, 10);
    const auto wide = fuelChartRanges(1, true, false);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->map.minimum, -100);
    EXPECT_EQ(wide->map.maximum, 450);
    // The range of 550 over 11 divisions keeps 50 percent per division, so the grid matches a 250
    // range with 5.
    EXPECT_EQ(wide->map.divisions, 11);
    EXPECT_EQ(wide->mapUnit, "%");
    EXPECT_EQ(wide->rpm.maximum, 150);
    EXPECT_EQ(wide->rpm.divisions, 5);
    const auto narrow = fuelChartRanges(1, false, true);
    EXPECT_EQ(narrow->map.maximum, 150);
    EXPECT_EQ(narrow->map.divisions, 5);
    // The two flags act separately: the second argument widens the map's range and the third the
    // rpm table's.
    EXPECT_EQ(narrow->rpm.maximum, 450);
    const auto negative = fuelChartRanges(2, false, false);
    EXPECT_EQ(negative->map.minimum, -25);
    EXPECT_EQ(negative->map.maximum, 0);
    EXPECT_EQ(negative->rpm.minimum, -25);
}

// Adds nothing to AppFixture but a suite name of its own, as googletest doesn't let TEST and
// TEST_F share one suite.
class SensorTexts : public testing_support::AppFixture {};

TEST_F(SensorTexts, LoadValuesWithTheSensorsDecimals) {
    // value = raw x gain / 128 + offset: 1632 counts give 12.75 x gain.
    testing_support::setLinearSensor(1, "LIN", "0.0941176", "0", "3");
    testing_support::setLinearSensor(2, "LIN", "0.94117647", "0", "1");
    testing_support::setLinearSensor(3, "LIN", "0.0941176", "0", "");
    testing_support::setLinearSensor(4, "LIN", "0.0941176", "0", "x");
    const double raw = 1632; // 1.19999940 on the first
    EXPECT_EQ(twoDecimalSensorText(1, raw), "1.2") << "two decimals, shortest text";
    EXPECT_EQ(plainSensorText(1, raw), "1.2");
    EXPECT_EQ(plainSensorText(1, 8 * 1632), "9.6");
    EXPECT_EQ(twoDecimalSensorText(1, 1632 * 3), "3.6");
    // 1000 / 128 x 0.0941176 = 0.7353: the sensor's three decimals give 0.735, and the two-decimal
    // variant stops at 0.74.
    EXPECT_EQ(plainSensorText(1, 1000), "0.735") << "the lambda table keeps three decimals";
    EXPECT_EQ(twoDecimalSensorText(1, 1000), "0.74");
    EXPECT_EQ(twoDecimalSensorText(2, 1632), "12") << "12.0 shows as 12";
    EXPECT_EQ(twoDecimalSensorText(2, 68), "0.5");
    // Unusable decimals keep the two-decimal text.
    EXPECT_EQ(twoDecimalSensorText(3, 1632), "1.20");
    // The trailing zero stays in this fallback, unlike the "1.2" of a sensor with a usable
    // decimals entry.
    EXPECT_EQ(twoDecimalSensorText(4, 1632), "1.20");
    EXPECT_EQ(twoDecimalSensorText(-1, 1632), "");
    EXPECT_EQ(plainSensorText(-1, 1632), "");
}

TEST_F(SensorTexts, LambdaTextsAndBytes) {
    // AFR = byte x 0.05 + 7.35; the reverse allows results beyond a byte.
    testing_support::setLinearSensor(5, "LIN", "0.05", "7.35", "2", "-1000", "1000");
    // Only the upper end is capped here; a text within range keeps its comma.
    EXPECT_EQ(lambdaCap("120"), "100");
    EXPECT_EQ(lambdaCap("14,7"), "14,7");
    // The reverse is (text - 7.35) / 0.05, so 14.7 gives 7.35 / 0.05 = 147.
    EXPECT_EQ(lambdaByte(5, "14.7"), 147);
    EXPECT_EQ(lambdaByte(5, "14,7"), 147);
    EXPECT_EQ(lambdaByte(5, "7.35"), 0);
    // A result outside 0 to 255 comes back as no byte at all instead of being clamped, which keeps
    // it distinct from the valid 0 of "7.35".
    EXPECT_FALSE(lambdaByte(5, "30")) << "453 is no byte";
    EXPECT_FALSE(lambdaByte(5, "")) << "0 converts to -147";
    EXPECT_EQ(lambdaByte(-1, "14.7"), 0) << "no sensor converts to 0";
}

} // namespace
