/*
 * Checks the trailing and centred moving averages over log columns, for the first log and the
 * comparison log. Tests set the row count in the shared session, fill an input column, run a
 * filter and compare the output column with averages computed independently. For factor n the
 * trailing window covers rows r - n to r, and the centred one r - n to r + n. Both compute rows n
 * + 1 to rows - n and fill the ends from the nearest computed row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCalcFixture.h"

using namespace testing_support;

namespace {

constexpr int kIn = 5, kOut = 6;

class SmoothingFilters : public LogCalcFixture {
protected:
    // Row r holds r * r / 7: uneven steps, so every window gives its own average.
    void fillInput(int rows, int column = kIn) {
        // The filters take their row count from the session, so it has to be set before they run.
        session().Log_rows = rows;
        for (int r = 1; r <= rows; ++r)
            calc().at(r, column) = double(r) * r / 7;
    }
    // Averages the unrounded formula with both ends included, so callers must allow for the
    // filter's rounding: half a unit of the last decimal.
    double average(int from, int to) {
        double sum = 0;
        for (int k = from; k <= to; ++k)
            sum += double(k) * k / 7;
        return sum / (to - from + 1);
    }
};

TEST_F(SmoothingFilters, TrailingWindowAndEnds) {
    fillInput(100);
    kv().RPM2_Filter4(6, kIn, kOut);
    for (int r = 7; r <= 94; ++r)
        ASSERT_NEAR(calc().at(r, kOut), average(r - 6, r), 0.005) << r;
    // The ends are compared exactly, because they repeat the already rounded value of the nearest
    // computed row.
    for (int r = 1; r <= 6; ++r)
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), calc().at(7, kOut)) << r;
    for (int r = 95; r <= 100; ++r)
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), calc().at(94, kOut)) << r;
    // Rows 1 to 7 have squares summing to 140, so the average is 140 / 7 / 7 = 2.857.
    EXPECT_DOUBLE_EQ(calc().at(7, kOut), 2.86) << "rounded to 2 decimals";
}

TEST_F(SmoothingFilters, CentredWindowAndEnds) {
    fillInput(100);
    kv().RPM2_Filter3(6, kIn, kOut);
    for (int r = 7; r <= 94; ++r)
        ASSERT_NEAR(calc().at(r, kOut), average(r - 6, r + 6), 0.0005) << r;
    for (int r = 1; r <= 6; ++r)
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), calc().at(7, kOut)) << r;
    for (int r = 95; r <= 100; ++r)
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), calc().at(94, kOut)) << r;
    // Rows 2 to 14 have squares summing to 1014, and 1014 / 7 / 13 is 11.1429.
    EXPECT_DOUBLE_EQ(calc().at(8, kOut), 11.143) << "3 decimals in the first log";
    fillInput(100, kIn);
    for (int r = 1; r <= 100; ++r)
        compare().at(r, kIn) = calc().at(r, kIn);
    compareCalculator().filterCentred(6, kIn, kOut);
    EXPECT_DOUBLE_EQ(compare().at(8, kOut), 11.14) << "2 decimals in the comparison log";
}

TEST_F(SmoothingFilters, OneColumnForInputAndOutput) {
    for (bool centred : {false, true}) {
        fillInput(100);
        // The separate output column is made first, as the reference. The second call overwrites
        // its own input, so equal results prove that no window averages cells that were already
        // smoothed.
        centred ? kv().RPM2_Filter3(6, kIn, kOut) : kv().RPM2_Filter4(6, kIn, kOut);
        centred ? kv().RPM2_Filter3(6, kIn, kIn) : kv().RPM2_Filter4(6, kIn, kIn);
        for (int r = 1; r <= 100; ++r)
            ASSERT_DOUBLE_EQ(calc().at(r, kIn), calc().at(r, kOut))
                << r << (centred ? " centred" : " trailing");
    }
}

TEST_F(SmoothingFilters, TooShortLogsAndWindowSizes) {
    const struct {
        const char *what;
        bool centred;
        int n, rows;
        bool written;
    } cases[] = {
        {"trailing window as long as the log", false, 6, 7, false},
        {"centred window as long as the log", true, 6, 13, false},
        {"trailing, one row more", false, 6, 8, false}, // rows n + 1 .. rows - n: none
        {"trailing, 2n + 1 rows", false, 6, 13, true},
        {"centred, one row more", true, 6, 14, true},
        {"a factor beyond the log", true, 32767, 100, false},
        {"negative factor counts as 0", false, -4, 10, true},
    };
    for (const auto &c : cases) {
        fillInput(c.rows);
        // The marker -1 cannot be an average of this positive input. Checking the last row is
        // enough to see whether the filter ran, since a run fills the end rows too.
        fillColumn(calc(), kOut, c.rows, -1);
        c.centred ? kv().RPM2_Filter3(c.n, kIn, kOut) : kv().RPM2_Filter4(c.n, kIn, kOut);
        EXPECT_EQ(calc().at(c.rows, kOut) != -1, c.written) << c.what;
    }
    fillInput(10);
    kv().RPM2_Filter4(0, kIn, kOut);
    // No value here is an exact half: r * r * 100 / 7 cannot end in .5. So std::round agrees with
    // half-to-even rounding.
    for (int r = 1; r <= 10; ++r)
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), std::round(double(r) * r / 7 * 100) / 100) << r;
    kv().RPM2_Filter4(2, kIn, 130); // no such column: nothing happens
}

TEST_F(SmoothingFilters, ZeroWindowOnlyRounds) {
    const struct {
        bool centred, compareLog;
        int decimals;
    } cases[] = {{false, false, 2}, {true, false, 3}, {false, true, 2}, {true, true, 2}};
    for (const auto &c : cases) {
        logging::LogTable &t = c.compareLog ? compare() : calc();
        session().Log_rows = 10;
        for (int r = 1; r <= 10; ++r)
            t.at(r, kIn) = double(r) * r / 7;
        if (c.compareLog)
            c.centred ? compareCalculator().filterCentred(0, kIn, kOut)
                      : compareCalculator().filterTrailing(0, kIn, kOut);
        else
            c.centred ? kv().RPM2_Filter3(0, kIn, kOut) : kv().RPM2_Filter4(0, kIn, kOut);
        const double scale = std::pow(10.0, c.decimals);
        for (int r = 1; r <= 10; ++r)
            ASSERT_DOUBLE_EQ(t.at(r, kOut), std::round(double(r) * r / 7 * scale) / scale)
                << r << (c.centred ? " centred" : " trailing") << (c.compareLog ? " compare" : "");
    }
}

TEST_F(SmoothingFilters, EmptyCellsCountAsZero) {
    session().Log_rows = 20;
    fillColumn(calc(), kIn, 20, 7);
    // One empty cell lowers two trailing averages, (7 + 0) / 2 = 3.5, and three centred ones, 14 /
    // 3 = 4.667. It is counted in the divisor and not skipped.
    calc().at(10, kIn) = logging::kEmptyCell;
    kv().RPM2_Filter4(1, kIn, kOut);
    EXPECT_DOUBLE_EQ(calc().at(10, kOut), 3.5);
    EXPECT_DOUBLE_EQ(calc().at(11, kOut), 3.5);
    EXPECT_DOUBLE_EQ(calc().at(12, kOut), 7);
    kv().RPM2_Filter3(1, kIn, kOut);
    for (int r : {9, 10, 11})
        EXPECT_DOUBLE_EQ(calc().at(r, kOut), 4.667) << r;
}

TEST_F(SmoothingFilters, ConstantColumnStays) {
    session().Log_rows = 50;
    fillColumn(calc(), kIn, 50, 2.345);
    // Three decimals keep 2.345 intact, and the trailing pass below depends on that, since it
    // reads the same column and rounds to two.
    kv().RPM2_Filter3(6, kIn, kIn);
    for (int r = 1; r <= 50; ++r)
        ASSERT_DOUBLE_EQ(calc().at(r, kIn), 2.345) << r;
    kv().RPM2_Filter4(6, kIn, kIn);
    for (int r = 1; r <= 50; ++r)
        ASSERT_DOUBLE_EQ(calc().at(r, kIn), 2.34) << "a half to the even neighbour";
}

} // namespace
