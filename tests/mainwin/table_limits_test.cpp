// The table limits' rules: each writes only its own fields.
#include <gtest/gtest.h>

#include "mainwin/TableLimits.h"

namespace {

using mainwin::TableLimits;
namespace limits = mainwin::limits;

// Checks the functions that fill a TableLimits for the table being edited, and the texts made from
// it. The functions write into a caller's struct and leave fields they don't own as they were, so
// a result can depend on which one ran before. Several tests therefore run a chain of calls on one
// struct, and their order matters.
TEST(TableLimits, RpmTableByDatasetAndByte44) {
    const struct {
        int dataset;
        int byte44;
        double max, min, factor, offset;
    } cases[] = {
        {199, 0x10, 25.4, -25.6, 5, 128},  {199, 0x30, 12.7, -12.8, 10, 128},
        {199, 0x00, 198, -200, 0.64, 128}, {199, 0x20, 99, -100, 1.281, 128},
        {199, 0xDF, 25.4, -25.6, 5, 128},  {200, 0x30, 51, 0, 5, 0},
        {210, 0x00, 51, 0, 5, 0},
    };
    for (const auto &c : cases) {
        // Starts from nonzero values, so the extra offset of 0 checked below has to be written by
        // igrpm.
        TableLimits l{1, 2, 3, 4, 7};
        // Below dataset 200, bit 0x10 selects the small range and bit 0x20 halves the range and
        // about doubles the factor; 0xDF has the first without the second and equals 0x10. From
        // 200 on, the byte makes no difference in these cases.
        limits::igrpm(l, c.dataset, c.byte44);
        EXPECT_EQ(l.Table_max, c.max) << c.dataset << "/" << c.byte44;
        EXPECT_EQ(l.Table_min, c.min) << c.dataset << "/" << c.byte44;
        EXPECT_EQ(l.Table_factor, c.factor) << c.dataset << "/" << c.byte44;
        EXPECT_EQ(l.Table_offset, c.offset) << c.dataset << "/" << c.byte44;
        EXPECT_EQ(l.Table_offset_extra, 0);
    }
}

TEST(TableLimits, FuelRangesLeaveTheEncodingOfThePreviousTable) {
    TableLimits l;
    // Leaves factor 5 and offset 128 behind, which fuelComp must not touch while it changes the
    // range.
    limits::igmap(l);
    limits::fuelComp(l, 1, false);
    EXPECT_EQ(l.Table_max, 155);
    EXPECT_EQ(l.Table_min, -100);
    EXPECT_EQ(l.Table_factor, 5);
    EXPECT_EQ(l.Table_offset, 128);
    limits::fuelComp(l, 1, true);
    EXPECT_EQ(l.Table_max, 410);
    limits::fuelComp(l, 0, true);
    EXPECT_EQ(l.Table_max, 25.4);
    EXPECT_EQ(l.Table_min, 0);
    limits::fuelComp(l, 2, true);
    EXPECT_EQ(l.Table_max, 0);
    EXPECT_EQ(l.Table_min, -25.4);
    for (int none : {-1, 3}) {
        limits::fuelComp(l, none, false);
        EXPECT_EQ(l.Table_max, 0) << "no function chosen changes nothing";
        EXPECT_EQ(l.Table_min, -25.4);
    }
}

TEST(TableLimits, PwmAndRpmTables) {
    TableLimits l;
    limits::fuelrpm(l);
    EXPECT_EQ(l.Table_max, 199);
    EXPECT_EQ(l.Table_factor, 1.28);
    limits::pwmDuty(l);
    EXPECT_EQ(l.Table_max, 100);
    EXPECT_EQ(l.Table_factor, 2);
    limits::pwmRpm(l, 199);
    EXPECT_EQ(l.Table_max, 199);
    limits::pwmRpm(l, 200);
    EXPECT_EQ(l.Table_max, 100);
    // Sensor limits are rounded to two decimals on the way in: 2.344 becomes 2.34 and -0.876
    // becomes -0.88.
    limits::pwmBoost(l, {-0.876, 2.344});
    EXPECT_EQ(l.Table_max, 2.34);
    EXPECT_EQ(l.Table_min, -0.88);
    EXPECT_EQ(l.Table_factor, 0);
    limits::pwmBoost(l, {std::nullopt, 3.0});
    EXPECT_EQ(l.Table_min, -0.88) << "no sensor leaves the limit";
    // Boost limits keep two decimals, while limitText gives the shortest form.
    EXPECT_EQ(limits::boostLimitText(3), "3.00");
    EXPECT_EQ(limits::limitText(-25.6), "-25.6");
    EXPECT_EQ(limits::limitText(155), "155");
}

TEST(TableLimits, SetValueTextIsHeldInsideTheLimits) {
    TableLimits ig;
    limits::igmap(ig);
    TableLimits negative;
    // A range that ends at 0, so a positive entry is pulled down to "0". An empty text still stays
    // empty and isn't read as a number.
    negative.Table_max = 0;
    negative.Table_min = -25.4;
    const struct {
        const TableLimits &l;
        const char *text;
        const char *held;
    } cases[] = {
        {ig, "30", "25.4"}, {ig, "-30", "-25.6"}, {ig, "25.4", "25.4"}, {ig, "1,5", "1,5"},
        {ig, "", ""},       {negative, "", ""},   {negative, "3", "0"}, {negative, "-30", "-25.4"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(limits::setValueText(c.text, c.l), c.held) << c.text;
}

} // namespace
