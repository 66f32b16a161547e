// How a recording's gaps read on the log chart: their length, and their marks in the
// rows the chart shows.
#include <gtest/gtest.h>

#include "logging/StreamGaps.h"

namespace {

using logging::StreamGap;

TEST(StreamGaps, TheLengthStatesTheLogTimeWhereItReadsOtherwise) {
    const struct {
        double seconds;
        const char *text;
    } cases[] = {
        {5.2, "5.20 s gap (log time 0.05 s)"},
        {0.1, "0.10 s gap (log time 0.05 s)"},
        {0.05, "0.05 s gap"},
        {0.054, "0.05 s gap"},
        {0, "0.00 s gap (log time 0.05 s)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(logging::gapLengthText(c.seconds), c.text) << c.seconds;
}

TEST(StreamGaps, MarksOnlyTheGapsInTheRowsShownAtTheirChartRow) {
    const std::vector<StreamGap> gaps{{10, QTime(8, 0), 1}, {100, QTime(8, 1), 2}, {101, QTime(8, 2), 0.05}};
    const std::vector<ui::ChartRowMark> marks = logging::gapMarks(gaps, 100, 150);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], (ui::ChartRowMark{1, "2.00 s gap (log time 0.05 s)"}));
    EXPECT_EQ(marks[1], (ui::ChartRowMark{2, "0.05 s gap"}));
    EXPECT_TRUE(logging::gapMarks(gaps, 11, 99).empty());
    EXPECT_EQ(logging::gapMarks(gaps, 1, 10).size(), 1u) << "the last row shown";
}

} // namespace
