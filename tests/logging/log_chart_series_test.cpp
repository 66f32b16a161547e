// The log window's chart series read the log tables where they are kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "logging/LogChartSeries.h"
#include "support/AppFixture.h"

namespace {

class LogChartSeriesTest : public testing_support::AppFixture {
protected:
    LogChartSeriesTest() {
        table.names[1] = "RPM";
        table.names[5] = "Boost";
        for (int r = 1; r <= 4; ++r) {
            table.at(r, 1) = 1000.0 * r;
            table.at(r, 5) = 0.25 * r;
        }
    }
    logging::LogTable &table = app().log.session.LogArray;
    ui::Chart chart{"chart"};
};

TEST_F(LogChartSeriesTest, AChartReadsTheChosenChannelsFromTheFirstRowOn) {
    logging::LogChartSeries series(table, {5, 1}, 2);
    series.showRowsUpTo(3);
    chart.setSource(&series);
    ASSERT_EQ(chart.rowCount(), 2);
    ASSERT_EQ(chart.columnCount(), 2);
    EXPECT_EQ(chart.columnLabel(1), "Boost");
    EXPECT_EQ(chart.data(1, 1), 0.5) << "row 2, channel 5";
    EXPECT_EQ(chart.data(2, 2), 3000.0);
    table.at(3, 1) = 3333;
    EXPECT_EQ(chart.data(2, 2), 3333.0) << "read from the table, not a copy";
}

TEST_F(LogChartSeriesTest, ALiveRowIsAppendedAndFewerRowsAreDrawnAnew) {
    logging::LogChartSeries series(table, {1});
    series.showRowsUpTo(2);
    chart.setSource(&series);
    int notices = 0;
    chart.subscribe([&] { ++notices; });
    const unsigned revision = chart.revision();

    series.appendRowsUpTo(3, chart);
    EXPECT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(chart.revision(), revision) << "views add the row to what they drew";
    series.appendRowsUpTo(3, chart);
    EXPECT_EQ(notices, 1) << "nothing new";

    series.appendRowsUpTo(1, chart);
    EXPECT_EQ(chart.rowCount(), 1);
    EXPECT_NE(chart.revision(), revision) << "rows gone: drawn anew";

    series.showRowsUpTo(99999);
    EXPECT_EQ(chart.rowCount(), logging::kLogTableRows - 1) << "not beyond the table";
    series.showRowsUpTo(-5);
    EXPECT_EQ(chart.rowCount(), 0);
}

// Rows may be added onto what was drawn only while the rows drawn stay as they were: a
// live row written past them, or a read, keeps them; anything written over them (a new log,
// a recording's first row, a recalculation, a copy) or rows drawn before they were written
// does not.
TEST_F(LogChartSeriesTest, RowsAreAddedOntoWhatWasDrawnOnlyWhileItStaysAsItWas) {
    const logging::LogTable &readOnly = table;
    const std::vector<std::tuple<const char *, int, std::function<void()>, bool>> cases{
        {"a live row past them", 4, [&] { table.row(5)[1] = 5000; }, true},
        {"a live row's two steps", 4, [&] { table.row(5)[1] = 5000, table.row(5)[2] = 1; }, true},
        {"a read", 4, [&] { (void)readOnly.row(2)[1], table.at(5, 1) = 5000; }, true},
        {"a recording's first row", 4, [&] { table.at(5, 1) = 5000, table.at(1, 1) = 9; }, false},
        {"the last row drawn again", 4, [&] { table.at(5, 1) = 5000, table.at(4, 1) = 9; }, false},
        {"a cleared table", 4, [&] { table.clear(); }, false},
        {"a copy", 4, [&] { table = logging::LogTable(); }, false},
        {"rows drawn before they were written", 6, [&] { table.at(5, 1) = 5000; }, false},
    };
    for (const auto &[what, shown, write, appends] : cases) {
        table.clear();
        for (int r = 1; r <= 4; ++r)
            table.at(r, 1) = 1000.0 * r;
        logging::LogChartSeries series(table, {1});
        series.showRowsUpTo(shown);
        write();
        EXPECT_EQ(series.appendsUpTo(5), appends) << what;
    }
}

TEST_F(LogChartSeriesTest, AChannelOrRowOutsideTheTableIsRefusedAtOnce) {
    for (const auto &[channels, firstRow] :
         std::vector<std::pair<std::vector<int>, int>>{{{130}, 1}, {{-1}, 1}, {{1}, 0}, {{1}, 6501}})
        EXPECT_THROW(logging::LogChartSeries(table, channels, firstRow), core::Failure);
}

// The view reads a whole row at once: it must read what the cells read one by one do,
// empty cells of the log as 0, and the compare log's empty cells and rows outside the
// table empty, up to the table's last row.
TEST_F(LogChartSeriesTest, AWholeRowReadsWhatEachCellReads) {
    logging::LogTable &compare = app().log.session.LogCompareArray;
    for (int r = 6490; r <= 6500; ++r) {
        table.at(r, 1) = r;
        compare.at(r, 1) = -r;
    }
    table.at(6495, 1) = logging::kEmptyCell;
    compare.at(6497, 1) = logging::kEmptyCell;
    using S = logging::LogChartSeries::Series;
    const std::vector<S> shown{{1, {}, false, false}, {1, "(2)", false, true}, {5, {}, true, false}};
    for (const int offset : {0, 3, -6495}) {
        logging::LogChartSeries series(table, compare, shown, 6490, offset);
        series.showRowsUpTo(7000);
        ASSERT_EQ(series.rowCount(), 11) << "not past the table's end";
        double low = 1e9, high = -1e9;
        for (int r = 1; r <= series.rowCount(); ++r) {
            double row[3];
            series.readRow(r, row);
            for (int s = 1; s <= 3; ++s) {
                EXPECT_THAT(row[s - 1], testing::NanSensitiveDoubleEq(series.value(r, s)))
                    << "offset " << offset << ", row " << r << ", series " << s;
                EXPECT_THAT(series.column(s)[r - 1], testing::NanSensitiveDoubleEq(series.value(r, s)))
                    << "down the column: offset " << offset << ", row " << r << ", series " << s;
            }
            EXPECT_FALSE(std::isnan(row[0])) << "the log's own empty cell reads 0";
            const int compareRow = 6490 + r - 1 + offset;
            if (compareRow < 1 || compareRow > 6500 || compareRow == 6497) {
                EXPECT_TRUE(std::isnan(row[1])) << "offset " << offset << ", row " << r;
            }
            for (const double v : {row[0], row[1]})
                if (!std::isnan(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
        }
        const auto range = series.range(false);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->low, low) << "offset " << offset;
        EXPECT_EQ(range->high, high) << "offset " << offset;
    }
}

// The columns are kept from one draw to the next: whatever way a cell is written
// afterwards, the next read shows it, also through the columns handed on.
TEST_F(LogChartSeriesTest, AColumnReadAfterAWriteShowsTheWrite) {
    const std::vector<std::pair<const char *, std::function<void()>>> writes{
        {"at", [&] { table.at(3, 1) = 7; }},
        {"row", [&] { table.row(3)[1] = 8; }},
        {"clear", [&] { table.clear(); }},
        {"copy",
         [&] {
             logging::LogTable other;
             other.at(3, 1) = 9;
             table = other;
         }},
    };
    for (const auto &[how, write] : writes) {
        logging::LogChartSeries drawn(table, {1, 5}, 2);
        drawn.showRowsUpTo(4);
        (void)drawn.column(1);
        write();
        logging::LogChartSeries next(table, {1, 5}, 2);
        next.showRowsUpTo(4);
        next.shareColumns(drawn);
        const double cell = logging::isEmptyCell(table.at(3, 1)) ? 0.0 : table.at(3, 1);
        EXPECT_EQ(next.column(1)[1], cell) << how;
        EXPECT_EQ(drawn.column(1)[1], cell) << how << ", the series drawn before";
        double high = -1e9;
        for (int r = 1; r <= next.rowCount(); ++r)
            high = std::max({high, next.value(r, 1), next.value(r, 2)});
        EXPECT_EQ(next.range(false)->high, high) << how;
    }
}

} // namespace
