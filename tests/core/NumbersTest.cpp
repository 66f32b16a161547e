/*
 * Checks reading numbers from text, clamping to a byte, rounding and writing numbers as text, with
 * tables of inputs and expected results. The byte checks on text and on a number variable run
 * inside the application fixture, because a value that is no number also leaves a line in the
 * debug log. Where a function writes back to its argument, the test passes a local copy and checks
 * both the result and the copy. The last test closes the circle by feeding written numbers back to
 * the reader.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Numbers.h"
#include "support/AppFixture.h"

using namespace core;

namespace {

// A value of 0 alone does not tell success from failure, hence the separate flag: "-0" gives 0 and
// found, "abc" gives 0 and not found.
struct ParseCase {
    const char *text;
    double value;
    bool found;
};

// Reading skips leading blanks and stops where the number ends, so "12e+" gives 12 because the
// exponent has no digits. Too large a number counts as not found ("1e999"), but one too small to
// hold is a found 0 ("1e-999").
TEST(NumberValue, ReadsTheLeadingNumber) {
    const ParseCase cases[] = {
        {"12", 12, true},    {"  12abc", 12, true}, {"\t-3.5x", -3.5, true}, {"+7", 7, true},
        {".5", 0.5, true},   {"5.", 5, true},       {"1.2.3", 1.2, true},    {"1,5", 1, true},
        {"2e3", 2000, true}, {"2E-1", 0.2, true},   {"12e", 12, true},       {"12e+", 12, true},
        {"", 0, false},      {"abc", 0, false},     {"-", 0, false},         {".", 0, false},
        {"- 5", 0, false},   {"1e-999", 0, true},   {"1e999", 0, false},     {"-0", 0, true},
        {"007", 7, true},
    };
    for (const auto &c : cases) {
        // Starting from the opposite of the expected flag makes a call that leaves it untouched
        // fail, for true as well as for false.
        bool found = !c.found;
        EXPECT_DOUBLE_EQ(numberValue(c.text, &found), c.value) << c.text;
        EXPECT_EQ(found, c.found) << c.text;
    }
    // EXPECT_DOUBLE_EQ takes 0 and -0 as equal, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(numberValue("-0")));
}

// The whole text must be used up, apart from blanks around it; fractions and exponents are
// accepted, so "-2.5" passes while "7x" gives no value.
TEST(WholeNumber, AcceptsOnlyACompleteNumber) {
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"3", 3.0},           {" 3 ", 3.0},
        {"-2.5", -2.5},       {"1e3", 1000.0},
        {"", std::nullopt},   {"abc", std::nullopt},
        {"7x", std::nullopt}, {"1,5", std::nullopt},
        {" ", std::nullopt},  {"1e999", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(wholeNumber(text), expected) << text;
}

TEST(CommaVal, EveryCommaIsADecimalPoint) {
    // In "1,234.5" the comma becomes a point as well, which leaves "1.234.5"; reading stops at the
    // second point and gives 1.234, not 1234.5.
    const std::pair<const char *, double> cases[] = {
        {"1,5", 1.5}, {"1,234.5", 1.234}, {"abc", 0}, {"12.5", 12.5}, {"", 0}, {"-0,25", -0.25},
    };
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(Comma_val(text), value) << text;
}

TEST(ValChk, ReplacesTheFirstCommaInTheCallersText) {
    // The third column is the caller's text afterwards: "1,2,3" turns into "1.2,3", and the comma
    // that stays ends the number at 1.2.
    const std::tuple<const char *, double, const char *> cases[] = {
        {"2,75", 2.75, "2.75"},  {"", 0, ""},
        {"1,2,3", 1.2, "1.2,3"}, {"12abc", 12, "12abc"},
        {"1,5,2", 1.5, "1.5,2"}, {"letters", 0, "letters"},
        {"1e2", 100, "1e2"},
    };
    for (const auto &[text, value, after] : cases) {
        QString t = text;
        EXPECT_DOUBLE_EQ(val_chk(t), value) << text;
        EXPECT_EQ(t, QString(after)) << text;
    }
    // A number goes through its own text: 15 significant digits.
    EXPECT_DOUBLE_EQ(val_chk(0.1 + 0.2), 0.3);
    EXPECT_DOUBLE_EQ(val_chk(-12.5), -12.5);
}

// The small addition lifts values just under a whole number: 12.9995 becomes 13.0005 and gives 13,
// while 12.9989 becomes 12.9999 and still gives 12.
TEST(ByteChk, ClampsAndTruncatesAfterAddingAThousandth) {
    const std::pair<double, int> cases[] = {
        {300, 255}, {-3, 0}, {12.9995, 13}, {12.9989, 12}, {254.9995, 255},
        {255, 255}, {0, 0},  {132.5, 132},  {-0.0001, 0},  {255.7, 255},
    };
    for (const auto &[value, byte] : cases)
        EXPECT_EQ(byte_chk(value), byte) << value;
}

class ByteChkText : public testing_support::AppFixture {};

TEST_F(ByteChkText, WritesTheClampedValueBack) {
    app().debugLog.open(programFile("Debug_file.log"));
    // The text is rewritten when it is empty or out of range, not to match the returned byte:
    // "12.9995" returns 13 but keeps its text.
    const std::tuple<const char *, int, const char *> cases[] = {
        {"", 0, "0"}, {"300", 255, "255"}, {"-3", 0, "0"}, {"12.9995", 13, "12.9995"}, {"7", 7, "7"},
    };
    for (const auto &[text, byte, after] : cases) {
        QString t = text;
        EXPECT_EQ(byte_chk(t), byte) << text;
        EXPECT_EQ(t, QString(after)) << text;
    }
    EXPECT_TRUE(debugLines().isEmpty());
}

// Unlike numberValue, which gives 0 for "abc", this ends at the upper limit, writes "255" back and
// logs one line. An empty text is no such error: it gives 0 and logs nothing.
TEST_F(ByteChkText, ATextThatIsNoNumberCountsAsTooLarge) {
    app().debugLog.open(programFile("Debug_file.log"));
    QString t = "abc";
    EXPECT_EQ(byte_chk(t), 255);
    EXPECT_EQ(t, "255");
    EXPECT_EQ(debugLines(), QStringList{"Error in Byte chkType mismatch"});
}

TEST_F(ByteChkText, ANumberVariableGetsTheClampedValueBack) {
    app().debugLog.open(programFile("Debug_file.log"));
    // The variable keeps its fraction while it is in range: 254.9995 returns 255 yet stays
    // 254.9995, whereas 300 is overwritten with 255.
    const std::tuple<double, int, double> cases[] = {
        {300, 255, 255},           {-3, 0, 0}, {12.9995, 13, 12.9995}, {12.9989, 12, 12.9989},
        {254.9995, 255, 254.9995},
    };
    for (const auto &[value, byte, after] : cases) {
        double v = value;
        EXPECT_EQ(byte_chk(v), byte) << value;
        EXPECT_DOUBLE_EQ(v, after) << value;
    }
    EXPECT_TRUE(debugLines().isEmpty());
    double notANumber = std::nan("");
    EXPECT_EQ(byte_chk(notANumber), 255);
    // NaN is unequal to everything, so this equality holds only if the variable itself was
    // overwritten.
    EXPECT_EQ(notANumber, 255);
    EXPECT_EQ(debugLines(), QStringList{"Error in Byte chkType mismatch"});
}

// The part is measured up from the next lower whole number, so -2.25 lies 0.75 above -3 and gives
// 0.75, not -0.25.
TEST(FracPart, IsAlwaysBetweenZeroAndOne) {
    const std::pair<double, double> cases[] = {{3, 0}, {-0.5, 0.5}, {-2.25, 0.75}, {2.75, 0.75}, {0, 0}};
    for (const auto &[x, frac] : cases)
        EXPECT_DOUBLE_EQ(Frac_part(x), frac) << x;
}

// Halves are judged on the decimal value, not on the stored binary one: 1.005 is held slightly
// below the half, yet it rounds to 1.01 away from zero and to 1.0 to even. Negative halves mirror
// this, -2.5 giving -3 and -2.
TEST(Rounding, HalvesToEvenOrAwayFromZero) {
    struct Case {
        double x;
        int decimals;
        double even, away;
    };
    const Case cases[] = {
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},
        {0.5, 0, 0, 1},
        {2.25, 1, 2.2, 2.3},
        {2.75, 1, 2.8, 2.8},
        {2.675, 2, 2.68, 2.68},
        {1.005, 2, 1.0, 1.01},
        {0.15, 1, 0.2, 0.2},
        {2.4999, 0, 2, 2},
        {-0.04, 1, 0, 0},
        {99.95, 1, 100.0, 100.0},
        {123456.5, 0, 123456, 123457},
        {0.0004, 3, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(roundHalfEven(c.x, c.decimals), c.even) << c.x << " " << c.decimals;
        EXPECT_DOUBLE_EQ(roundHalfAway(c.x, c.decimals), c.away) << c.x << " " << c.decimals;
    }
    // Rounding -0.04 to one decimal must also drop the sign, which the comparison with 0 above
    // cannot show.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.04, 1)));
}

TEST(DisplayFormat, FixedDecimalsHalvesAwayNeverMinusZero) {
    // The zeros after the point in the pattern set the number of decimals; an empty pattern writes
    // the number with the digits it needs, so 1.5 stays "1.5".
    const std::tuple<double, const char *, const char *> cases[] = {
        {16000, "0", "16000"},     {0.816, "0.000", "0.816"}, {-1.0, "0.0", "-1.0"},
        {-25.6, "0.0", "-25.6"},   {3.0, "0.0", "3.0"},       {0.5, "0", "1"},
        {-0.5, "0", "-1"},         {1.25, "0.0", "1.3"},      {-0.04, "0.0", "0.0"},
        {-0.0, "0", "0"},          {2.675, "0.00", "2.68"},   {0.0196, "0.00", "0.02"},
        {999.96, "0.0", "1000.0"}, {1.5, "", "1.5"},          {0, "0.000", "0.000"},
        {62.5, "0", "63"},
    };
    for (const auto &[value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, pattern), QString(text)) << value << " " << pattern;
}

// Whole numbers: exact up to fifteen digits, from there the fifteen-digit form rounds.
TEST(DisplayFormat, WholeNumbersAtEveryWidth) {
    // A negative count of decimals acts like 0 here. 4503599627370496 has sixteen digits, so its
    // last one is rounded away and the text ends in 500.
    const std::tuple<double, int, const char *> cases[] = {
        {0, 0, "0"},
        {-0.0, 2, "0.00"},
        {7, 3, "7.000"},
        {-7, 1, "-7.0"},
        {-3, 15, "-3.000000000000000"},
        {255, -1, "255"},
        {999999999999999, 0, "999999999999999"},
        {-999999999999999, 2, "-999999999999999.00"},
        {123456789012345, 15, "123456789012345.000000000000000"},
        {1e15, 0, "1000000000000000"},
        {4503599627370496, 0, "4503599627370500"},
        {-9007199254740993.0, 1, "-9007199254740990.0"},
        {12, 16, "12.0000000000000000"},
    };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(formatDecimals(value, decimals), QString(text)) << value << " " << decimals;
}

// The exponent form starts at 1E+15 and is used for 0.00001, while 0.0001 and a fifteen-digit
// whole number stay plain. The sum 0.1 + 0.2 is written as "0.3" because its stray last digits are
// cut.
TEST(PlainNumber, ShortestTextWithAPoint) {
    const std::pair<double, const char *> cases[] = {
        {62.5, "62.5"},   {16000, "16000"},   {0.0032, "0.0032"}, {-1.5, "-1.5"},
        {0, "0"},         {-0.0, "0"},        {1.50, "1.5"},      {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},  {0.00001, "1E-05"}, {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
        {187.5, "187.5"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(plainNumber(value), QString(text)) << value;
    // What is written can be read back.
    for (double v : {62.5, -0.019608, 1e-7, 3.25e20})
        EXPECT_DOUBLE_EQ(numberValue(plainNumber(v)), v);
}

} // namespace
