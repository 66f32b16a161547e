// What one engine-configuration entry means: fuel mode, caption, number, tooth angle,
// forbidden teeth; and the crank limits that follow from it.
#include <gtest/gtest.h>

#include "image/EngineConfig.h"

namespace {

// Builds a row from (field number, text) pairs and leaves the other fields empty. Field numbers
// are not range-checked, so they must lie within the row.
image::EngineConfigRow configEntry(std::initializer_list<std::pair<int, const char *>> fields) {
    image::EngineConfigRow row{};
    for (const auto &[f, text] : fields)
        row[size_t(f)] = QString::fromLatin1(text);
    return row;
}

// Fuel counts as sequential unless field 7 contains "Semiseq" in exactly that case, so an empty
// field is sequential. The caption drops each "EX:", also case-sensitive. The number must be the
// whole text and fit 0..255 after rounding: "12.6" gives 13, while "256" and "12 a" give none. The
// angle takes only the leading number, so "12,5" gives 12 and "deg 6" gives 0.
TEST(EngineConfigEntry, FieldsReadAsTheWindowUsesThem) {
    const struct {
        const char *field7;
        bool sequential;
        const char *field8;
        const char *caption;
        const char *field12;
        std::optional<int> number;
        const char *field18;
        double angle;
    } cases[] = {
        {"Semiseq", false, "EX: Volvo 850", " Volvo 850", "12", 12, "6", 6},
        {"Batch Semiseq inj", false, "Saab EX:9000", "Saab 9000", "0", 0, "10 deg", 10},
        {"semiseq", true, "ex: lower", "ex: lower", "255", 255, "", 0},
        {"Sequential", true, "EX:EX:", "", "12.6", 13, "deg 6", 0},
        {"", true, "", "", "256", std::nullopt, "7.5", 7.5},
        {"SEMISEQ", true, "", "", "12 a", std::nullopt, "-", 0},
        {"", true, "", "", "", std::nullopt, "12,5", 12},
        {"", true, "", "", "-1", std::nullopt, " 3", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field7);
        const auto row = configEntry({{7, c.field7}, {8, c.field8}, {12, c.field12}, {18, c.field18}});
        EXPECT_EQ(image::sequentialFuel(row), c.sequential);
        EXPECT_EQ(image::exampleCaption(row), c.caption);
        EXPECT_EQ(image::configNumber(row), c.number) << c.field12;
        EXPECT_EQ(image::toothAngle(row), c.angle) << c.field18;
    }
}

// A tooth matches only with a comma on both sides, so 3 is found in ",3,4," but 13, 33 and 34 are
// not.
TEST(EngineConfigEntry, ForbiddenTeethMatchOnlyWholeNumbers) {
    const auto row = configEntry({{14, ",3,4,"}});
    const struct {
        int tooth;
        bool forbidden;
    } cases[] = {{3, true}, {4, true}, {13, false}, {33, false}, {34, false}, {5, false}, {0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(image::forbiddenTooth(row, c.tooth), c.forbidden) << c.tooth;
    EXPECT_FALSE(image::forbiddenTooth(configEntry({{14, "3"}}), 3)) << "no commas, no match";
    EXPECT_FALSE(image::forbiddenTooth(configEntry({}), 3));
}

// The second argument is the count of entries in use, and the highest matching index below it
// wins. With 8, entry 7 beats entry 3 and entry 9 is out of reach; with 5, only entry 3 is left.
// Texts that are no number, such as "x", match nothing.
TEST(EngineConfigEntry, TheLastEntryOfANumberIsTheOneInForce) {
    image::EngineConfigTable table{};
    table[3][12] = "12";
    table[5][12] = "x";
    table[7][12] = "12";
    table[9][12] = "12"; // beyond the entries
    EXPECT_EQ(image::entryOfNumber(table, 8, 12), 7);
    EXPECT_EQ(image::entryOfNumber(table, 5, 12), 3);
    EXPECT_EQ(image::entryOfNumber(table, 8, 77), std::nullopt);
    EXPECT_EQ(image::entryOfNumber(table, 8, 0), std::nullopt) << "an empty number is no 0";
    EXPECT_TRUE(image::carriesNumber(table[3], 12));
}

// A degree is five steps, so 640 steps are 128 degrees and 190 are 38. The text must match
// exactly: "4 Cyl" gives no limit.
TEST(EngineConfigEntry, CrankOffsetLimitFollowsTheCylinderCount) {
    const struct {
        const char *text;
        std::optional<int> steps;
        int degrees;
    } cases[] = {{"4 cyl", 640, 128},  {"5 cyl", 460, 92},         {"6 cyl", 340, 68},
                 {"8 cyl", 190, 38},   {"4 Cyl", std::nullopt, 0}, {"3 cyl", std::nullopt, 0},
                 {"", std::nullopt, 0}};
    for (const auto &c : cases) {
        const auto limit = image::crankOffsetLimit(QString::fromLatin1(c.text));
        // Both sides must agree before either optional is dereferenced; cases without a limit end
        // at the continue.
        ASSERT_EQ(limit.has_value(), c.steps.has_value()) << c.text;
        if (!limit) continue;
        EXPECT_EQ(limit->steps, *c.steps) << c.text;
        EXPECT_EQ(limit->degrees, c.degrees) << c.text;
        EXPECT_EQ(limit->cylinders, QString::fromLatin1(c.text).left(1).toInt()) << c.text;
    }
}

// The limit is 360 degrees divided by the tooth angle, or 720 when sequential: 360 / 6 = 60 and
// 720 / 6 = 120. An angle of 0 or below gives no limit, so there is no division by zero.
TEST(EngineConfigEntry, ToothLimitIsOneRevolutionOrTwoWhenSequential) {
    EXPECT_EQ(image::toothLimit(6, false), 60.0);
    EXPECT_EQ(image::toothLimit(6, true), 120.0);
    EXPECT_EQ(image::toothLimit(10, false), 36.0);
    EXPECT_EQ(image::toothLimit(0, true), std::nullopt) << "no configuration applied yet";
    EXPECT_EQ(image::toothLimit(-6, false), std::nullopt);
}

} // namespace
