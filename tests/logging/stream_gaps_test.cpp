// How a recording's gaps read on the log chart: their length and time of day, the label
// gaps too close to label apart share, and their marks in the rows the chart shows.
#include <gtest/gtest.h>

#include "logging/StreamGaps.h"

namespace {

using logging::StreamGap;

TEST(StreamGaps, ALabelSaysHowLongNoFrameCameAndWhenItBegan) {
    const struct {
        StreamGap gap;
        const char *text;
    } cases[] = {
        {{7, QTime(14, 3, 7), 5.2}, "5.20 s gap at 14:03:07"},
        {{7, QTime(0, 0, 0), 0.054}, "0.05 s gap at 00:00:00"},
        {{7, QTime(), 1.5}, "1.50 s gap"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(logging::gapLabelText(c.gap), c.text) << c.text;
}

TEST(StreamGaps, ASharedLabelNamesTwoGapsEachAndMoreInSum) {
    const StreamGap a{10, QTime(14, 3, 7), 5.29}, b{12, QTime(14, 3, 12), 0.36}, c{13, QTime(14, 4, 30), 2};
    EXPECT_EQ(logging::gapsLabelText({a, b}), "5.29 s gap at 14:03:07, 0.36 s gap at 14:03:12");
    EXPECT_EQ(logging::gapsLabelText({a, b, c}), "3 gaps from 14:03:07 to 14:04:30, 7.65 s in all");
    EXPECT_EQ(logging::gapsLabelText({a, {12, QTime(), 1}, c}),
              "3 gaps from 14:03:07 to 14:04:30, 8.29 s in all");
    EXPECT_EQ(logging::gapsLabelText({{1, QTime(), 1}, b, c}), "3 gaps, 3.36 s in all") << "no time to name";
}

TEST(StreamGaps, MarksOnlyTheGapsInTheRowsShownAtTheirChartRow) {
    const std::vector<StreamGap> gaps{{10, QTime(8, 0), 1}, {100, QTime(8, 1), 2}, {101, QTime(8, 2), 0.05}};
    const std::vector<ui::ChartRowMark> marks = logging::gapMarks(gaps, 100, 150);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], (ui::ChartRowMark{1, "2.00 s gap at 08:01:00"}));
    EXPECT_EQ(marks[1], (ui::ChartRowMark{2, "0.05 s gap at 08:02:00"}));
    EXPECT_TRUE(logging::gapMarks(gaps, 11, 99).empty());
    EXPECT_EQ(logging::gapMarks(gaps, 1, 10).size(), 1u) << "the last row shown";

    // The chart names a run of the marks that share a label; they name their own gaps.
    const auto shared = logging::gapMarksText(gaps, 100, 150);
    EXPECT_EQ(shared(0, 1), "2.00 s gap at 08:01:00, 0.05 s gap at 08:02:00");
    EXPECT_EQ(shared(1, 1), "0.05 s gap at 08:02:00");
    const std::vector<StreamGap> twice{{5, QTime(9, 0), 1}, {5, QTime(9, 0), 1}, {6, QTime(9, 1), 2}};
    EXPECT_EQ(logging::gapMarksText(twice, 1, 10)(0, 2), "3 gaps from 09:00:00 to 09:01:00, 4.00 s in all")
        << "two notes alike at one row are two gaps";
}

// Marks and their shared labels follow the rows, whatever order the gaps came in, and
// any run of them reads as the gaps it names would on their own.
TEST(StreamGaps, MarksAndSharedLabelsAreInRowOrder) {
    const std::vector<StreamGap> gaps{{40, QTime(8, 4), 4},
                                      {10, QTime(8, 1), 1},
                                      {30, QTime(8, 3), 3},
                                      {20, QTime(8, 2), 2},
                                      {5, QTime(8, 0), 9}};
    const std::vector<ui::ChartRowMark> marks = logging::gapMarks(gaps, 10, 40);
    ASSERT_EQ(marks.size(), 4u);
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i].row, 1 + 10 * int(i));
    const auto text = logging::gapMarksText(gaps, 10, 40);
    const std::vector<StreamGap> inRows{gaps[1], gaps[3], gaps[2], gaps[0]};
    for (int first = 0; first < 4; ++first)
        for (int last = first; last < 4; ++last)
            EXPECT_EQ(text(first, last),
                      logging::gapsLabelText({inRows.begin() + first, inRows.begin() + last + 1}))
                << first << ".." << last;
}

} // namespace
