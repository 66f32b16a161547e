// The 2-D table tools' rules: the table the visible tabs offer, the rows a selection
// covers, and the byte each tool makes of a row.
#include <gtest/gtest.h>

#include "image/TableTools2D.h"

namespace {

namespace t2d = image::tools2d;
using t2d::Ramp;
using t2d::Table;

// Which number of the tabs decides depends on the main tab: ignition under 1, fuel under 2 and PWM
// under 3. A target names the table, its first byte, its row count and, for PWM, a map number.
TEST(TableTools2D, TheVisibleTabsChooseTheTable) {
    struct Case {
        t2d::VisibleTabs tabs;
        std::optional<Table> table;
        // first is the byte of table row 1, and map is the PWM map number, 0 for tables that have
        // none.
        int first, rows, map;
    };
    // The four PWM tables lie one behind the other, 21 bytes apart: 896, 917, 938, 959. PWM tab 1
    // is the compensation page and has no table here, so tab 0 means map 1 while tabs 2 to 4 equal
    // their map number.
    const Case cases[] = {
        {{0, 1, 1, 0}, {}, 0, 0, 0}, // "General"
        {{1, 0, 1, 0}, {}, 0, 0, 0}, // "3D Main Ignition "
        {{1, 1, 0, 0}, Table::IgnitionComp, 191, 21, 0},
        {{1, 2, 1, 0}, {}, 0, 0, 0},
        {{2, 1, 0, 0}, {}, 0, 0, 0}, // fuel "3D Main"
        {{2, 1, 1, 0}, Table::FuelMap, 100, 21, 0},
        {{2, 1, 2, 0}, Table::FuelRpm, 133, 21, 0},
        {{2, 1, 3, 0}, {}, 0, 0, 0},
        {{2, 1, 4, 0}, Table::Lambda, 154, 17, 0},
        {{3, 1, 1, 0}, Table::Pwm, 896, 21, 1},
        {{3, 1, 1, 1}, {}, 0, 0, 0}, // "PWM1 comp."
        {{3, 1, 1, 2}, Table::Pwm, 917, 21, 2},
        {{3, 1, 1, 3}, Table::Pwm, 938, 21, 3},
        {{3, 1, 1, 4}, Table::Pwm, 959, 21, 4},
    };
    for (const Case &c : cases) {
        const auto t = t2d::target(c.tabs, 21, 21);
        const std::string at = std::to_string(c.tabs.main) + "/" + std::to_string(c.tabs.ignition) + "/" +
                               std::to_string(c.tabs.fuel) + "/" + std::to_string(c.tabs.pwm);
        // Both sides must agree on "no table" before either optional is dereferenced, so this has
        // to be an ASSERT that ends the test.
        ASSERT_EQ(t.has_value(), c.table.has_value()) << at;
        if (!t) continue;
        EXPECT_EQ(t->table, *c.table) << at;
        EXPECT_EQ(t->first, c.first) << at;
        EXPECT_EQ(t->rows, c.rows) << at;
        EXPECT_EQ(t->pwmMap, c.map) << at;
    }
}

// Table rows count from 1, so row r lies at first + r - 1; row 5 of a table at 191 is byte 195.
TEST(TableTools2D, ASelectionCoversTheSameRowsEitherWayAndStaysInTheTable) {
    const t2d::Target ign{Table::IgnitionComp, 191, 21};
    const std::vector<int> rows5to9{195, 196, 197, 198, 199};
    EXPECT_EQ(t2d::selectedBytes(ign, t2d::selection(5, 9)), rows5to9);
    EXPECT_EQ(t2d::selectedBytes(ign, t2d::selection(9, 5)), rows5to9);
    EXPECT_EQ(t2d::selectedBytes(ign, t2d::selection(21, 21)), std::vector<int>{211});
    // Lambda has 17 rows, so rows 16 to 25 shrink to 16 and 17: 154 + 15 = 169 and 170.
    EXPECT_EQ(t2d::selectedBytes({Table::Lambda, 154, 17}, t2d::selection(16, 25)),
              (std::vector<int>{169, 170}));
    EXPECT_EQ(t2d::selectedBytes({Table::Pwm, 959, 21}, t2d::selection(21, 21)), std::vector<int>{979});
    EXPECT_EQ(t2d::selectedBytes({Table::FuelRpm, 133, 21}, t2d::selection(0, 1)), std::vector<int>{133})
        << "the header row is no table row";
}

// A step past the limit gives no byte at all instead of the limit itself, so a caller can tell
// "unchanged" from a new value.
TEST(TableTools2D, StepsStopAtTheByteLimits) {
    EXPECT_EQ(t2d::stepped(254, 1), 255);
    EXPECT_EQ(t2d::stepped(255, 1), std::nullopt);
    EXPECT_EQ(t2d::stepped(10, 1), 11);
    EXPECT_EQ(t2d::stepped(0, -1), std::nullopt);
    EXPECT_EQ(t2d::stepped(1, -1), 0);
}

// The ramp adds or takes away the row's distance from the anchor. Steep and Flat anchor at the
// first selected row; the L forms anchor at the last, so SteepL adds 3, 2, 1, 0 over four rows.
TEST(TableTools2D, RampsGrowFromTheirAnchorAndClampEachRow) {
    struct Case {
        Ramp ramp;
        std::vector<uint8_t> before, after;
    };
    // The last two cases reach the byte limits. Steep on 250, 252, 254, 255 gives 250, 253, 256
    // and 258, and the last two are held at 255 while the other rows keep their full step.
    const Case cases[] = {
        {Ramp::Steep, {10, 20, 30, 40}, {10, 21, 32, 43}},
        {Ramp::Flat, {10, 20, 30, 40}, {10, 19, 28, 37}},
        {Ramp::SteepL, {10, 20, 30, 40}, {13, 22, 31, 40}},
        {Ramp::FlatL, {10, 20, 30, 40}, {7, 18, 29, 40}},
        {Ramp::Steep, {250, 252, 254, 255}, {250, 253, 255, 255}},
        {Ramp::Flat, {3, 2, 1, 0}, {3, 1, 0, 0}},
    };
    // The rows are given bottom to top and start at 3, so the distance has to come from the
    // ordered selection and not from table row 1.
    const t2d::Selection rows3to6 = t2d::selection(6, 3);
    for (const Case &c : cases) {
        std::vector<uint8_t> after;
        for (int i = 0; i < 4; ++i)
            after.push_back(t2d::ramped(c.ramp, c.before[size_t(i)], 3 + i, rows3to6));
        EXPECT_EQ(after, c.after) << int(c.ramp);
    }
}

// The new byte is zero + (byte - zero) x percent / 100, clamped to 0..255. 113 at 150 % about 128
// gives 128 - 22.5 = 105.5, cut to 105. Duties scale from 0 and round halves to even: 4.5 becomes
// 4, 7.5 becomes 8.
TEST(TableTools2D, ScaleAboutTheZeroByteCutsDownAndDutiesRoundToEven) {
    struct Case {
        uint8_t byte;
        double percent;
        int zero; // -1: a duty
        uint8_t after;
    };
    const Case cases[] = {
        {138, 150, 128, 143},  {128, 150, 128, 128}, {113, 150, 128, 105}, {131, 150, 128, 132},
        {138, -100, 128, 118}, {255, 150, 128, 255}, {0, 150, 128, 0},     {70, 50, 50, 60},
        {40, 50, 50, 45},      {70, 0, 50, 50},      {200, 0, 100, 100},   {80, 50, -1, 40},
        {9, 50, -1, 4},        {5, 150, -1, 8},      {77, 100, -1, 77},    {200, 200, -1, 255},
    };
    for (const Case &c : cases) {
        const uint8_t after =
            c.zero < 0 ? t2d::scaledDuty(c.byte, c.percent) : t2d::scaledAbout(c.byte, c.percent, c.zero);
        EXPECT_EQ(after, c.after) << int(c.byte) << " at " << c.percent << "%";
    }
    // The byte that stands for no compensation is 100, or 50 when the flag is set; with the flag
    // one byte step is worth two percent.
    EXPECT_EQ(t2d::fuelZero(false), 100);
    EXPECT_EQ(t2d::fuelZero(true), 50);
}

TEST(TableTools2D, SetValueEncodesByTheTablesRule) {
    // Ignition compensation: 5 x value + 128, a value between two bytes to the lower one.
    EXPECT_EQ(t2d::linearByte(1.3, 5, 0, 128), 134);
    // -1.3 x 5 + 128 = 121.5 goes down to 121, so negative values are also cut towards the lower
    // byte, not towards 128.
    EXPECT_EQ(t2d::linearByte(-1.3, 5, 0, 128), 121);
    EXPECT_EQ(t2d::linearByte(1.5, 5, 0, 128), 135);
    EXPECT_EQ(t2d::linearByte(25.4, 5, 0, 128), 255);
    EXPECT_EQ(t2d::linearByte(-25.6, 5, 0, 128), 0);
    // Fuel compensation, only under "COMPENSATE %".
    EXPECT_EQ(t2d::fuelCompSet(20, 1, false), 120);
    EXPECT_EQ(t2d::fuelCompSet(155, 1, false), 255);
    // With the flag set the value is halved before the zero is added: 50 + 12.5 = 62.5, cut to 62.
    EXPECT_EQ(t2d::fuelCompSet(25, 1, true), 62);
    EXPECT_EQ(t2d::fuelCompSet(-100, 1, true), 0);
    EXPECT_EQ(t2d::fuelCompSet(0, 1, false), 100);
    EXPECT_EQ(t2d::fuelCompSet(0, 1, true), 50);
    EXPECT_EQ(t2d::fuelCompSet(20, -1, false), std::nullopt);
    // Duties.
    EXPECT_EQ(t2d::dutySet(37.3), 74);
    // A duty takes two counts per percent, so 100 % is byte 200 and the bytes above it are not
    // reached by 0 to 100 %.
    EXPECT_EQ(t2d::dutySet(100), 200);
    EXPECT_EQ(t2d::dutySet(0), 0);
    // Sensor values: a reverse outside the byte keeps the row; a boost target is clamped.
    const t2d::Reverse tenths = [](double v) -> std::optional<int> { return int(v * 10); };
    const t2d::Reverse none = [](double) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(t2d::sensorByte(tenths, 12.5), 125);
    EXPECT_EQ(t2d::sensorByte(tenths, 25.6), std::nullopt);
    EXPECT_EQ(t2d::sensorByte(tenths, -0.1), std::nullopt);
    EXPECT_EQ(t2d::sensorByte(none, 1), std::nullopt);
    // 30 converts to 300, which sensorByte would refuse but boostSet holds at 255. Without any
    // conversion result there is nothing to clamp, so the row is kept.
    EXPECT_EQ(t2d::boostSet(tenths, 30), 255);
    EXPECT_EQ(t2d::boostSet(none, 1), std::nullopt);
}

} // namespace
