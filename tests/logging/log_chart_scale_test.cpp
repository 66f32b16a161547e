// The log chart's arithmetic: the rows a view window draws, the label spacing and the
// limits of a value axis from its scale boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "logging/LogChartScale.h"

namespace {

using logging::AxisLimits;
using logging::DataRange;

// An axis as its two boxes set it.
logging::AxisScale boxes(const QString &max, const QString &min) {
    return {logging::scaleEnd(min), logging::scaleEnd(max)};
}

// The window is cut to the table before the rows are counted: -5 to 10 leaves rows 1 to 10, and
// 6400 to 7000 leaves 6500 - 6400 + 1 = 101. A stop exactly one below the start means no rows, but
// a stop lower still means one row. The largest int as stop must not overflow the count.
TEST(ChartRows, TheViewWindowIsReadOnlyWithinRows1To6500) {
    struct Case {
        int start, stop, first, count;
    };
    const Case cases[] = {
        {1, 2, 1, 2},
        {100, 199, 100, 100},
        {7, 7, 7, 1}, // one row
        {7, 6, 7, 0}, // StopRow = StartRow - 1: none
        {7, 3, 7, 1}, // lower: one row
        {6400, 7000, 6400, 101},
        {6500, 6500, 6500, 1},
        {6501, 6600, 6500, 0}, // past the table
        {-5, 10, 1, 10},
        {0, 0, 1, 0},
        {-20, -30, 1, 0}, // before row 1
        {1, 2147483647, 1, 6500},
    };
    for (const Case &c : cases) {
        const logging::ChartRows rows = logging::chartRows(c.start, c.stop);
        EXPECT_EQ(rows.count, c.count) << c.start << ".." << c.stop;
        // With no rows to draw, the exact first row is left open, yet it must still lie within the
        // table, as the two checks below demand for all cases.
        if (c.count) {
            EXPECT_EQ(rows.first, c.first) << c.start << ".." << c.stop;
        }
        EXPECT_GE(rows.first, 1);
        EXPECT_LE(rows.first, 6500);
    }
}

// The ties are the cases that tell the rounding apart: 4 / 8 = 0.5 goes to 0, 12 / 8 = 1.5 to 2,
// 20 / 8 = 2.5 to 2 and 6500 / 8 = 812.5 to 812. Rounding halves up would give 1, 2, 3 and 813.
TEST(ChartDivisions, AnEighthOfTheRowsHalvesToEven) {
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},  {4, 0},  {5, 1},
                                         {12, 2}, {20, 2}, {28, 4}, {6500, 812}};
    for (const auto &[rows, d] : cases)
        EXPECT_EQ(logging::chartDivisions(rows), d) << rows;
}

TEST(AxisLimits, EachBoxIsAutomaticOrALimit) {
    // These limits share no number with the data range, so a result shows where each end came
    // from: -7 and 77 were kept, 12.5 and 480 were taken from the data.
    const AxisLimits before{false, -7, 77};
    const DataRange data{12.5, 480};
    struct Case {
        // The boxes are listed maximum first, the expected limits minimum first. Swapping either
        // order still compiles.
        const char *max, *min;
        bool autoScale;
        double minimum, maximum;
    };
    const Case cases[] = {
        {"Auto", "Auto", true, -7, 77}, // the axis scales itself
        {"", "", true, -7, 77},
        {"100", "Auto", false, 12.5, 100}, // the other end where the data
                                           // reaches
        {"Auto", "-5", false, -5, 480},
        {"100", "0", false, 0, 100},
        {"100", "", false, 12.5, 100},
        {"abc", "0", false, 0, 77},  // not a number: that end stays
        {"auto", "0", false, 0, 77}, // only "Auto" itself is automatic
        {"12.5", "7 V", false, -7, 12.5},
    };
    for (const Case &c : cases) {
        const AxisLimits a = logging::axisLimits(boxes(c.max, c.min), before, data);
        EXPECT_EQ(a.autoScale, c.autoScale) << c.max << " / " << c.min;
        EXPECT_EQ(a.minimum, c.minimum) << c.max << " / " << c.min;
        EXPECT_EQ(a.maximum, c.maximum) << c.max << " / " << c.min;
    }
    const AxisLimits nothingDrawn = logging::axisLimits(boxes("100", "Auto"), before, std::nullopt);
    EXPECT_EQ(nothingDrawn.minimum, -7) << "no data on the axis: the end stays";
    // True for an automatic end beside a fixed one, since that end has to be set from the data.
    // With both ends automatic the axis scales itself, and with both fixed the data does not
    // matter.
    EXPECT_TRUE(boxes("100", "Auto").followsData());
    EXPECT_FALSE(boxes("Auto", "").followsData());
    EXPECT_FALSE(boxes("1", "0").followsData());
}

// A box has three states. The third, neither automatic nor a number, is what lets axisLimits keep
// the previous limit of that end instead of moving it to 0.
TEST(AxisLimits, ABoxTextIsAnAutoFlagOrALimit) {
    using logging::ScaleEnd;
    const std::pair<const char *, ScaleEnd> cases[] = {
        {"Auto", {true, std::nullopt}}, {"", {true, std::nullopt}},     {"100", {false, 100.0}},
        {"-5", {false, -5.0}},          {"abc", {false, std::nullopt}}, {"auto", {false, std::nullopt}},
    };
    for (const auto &[text, end] : cases)
        EXPECT_EQ(logging::scaleEnd(text), end) << text;
}

} // namespace

// What is left in the box is meant for scaleEnd, which is stricter: it knows "Auto" but not
// "auto". The texts that turn into "Auto" all contain an a, small or capital, even "Max". A
// decimal comma becomes a point, and text without a leading number becomes "0", the empty one too,
// although scaleEnd would take an empty text as automatic.
TEST(ScaleBoxText, EnterLeavesAutoOrTheLeadingNumber) {
    const std::pair<QString, QString> cases[] = {
        {"12,5", "12.5"}, {"7 V", "7"},       {"", "0"},  {"auto", "Auto"}, {"Max", "Auto"},
        {"A", "Auto"},    {"-3.25", "-3.25"}, {"x", "0"}, {" 40", "40"},    {"1e2", "100"},
    };
    for (const auto &[typed, left] : cases)
        EXPECT_EQ(logging::scaleBoxText(typed), left) << typed.toStdString();
}
