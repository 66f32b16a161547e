// What the 2-D view draws of long series: per pixel column exactly the lowest and
// highest cell of each series, gaps where a column holds only empty cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/ChartEnvelope.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected points of one series, found cell by cell.
std::vector<ui::EnvelopePoint> bruteForce(const ui::Chart &chart, int series, int columns) {
    const int rows = chart.rowCount();
    std::vector<ui::EnvelopePoint> points;
    // With no more than two rows per column every row is its own point, empty cells included. For
    // 3 columns that holds up to 6 rows, and 7 rows are already reduced.
    if (rows <= 2 * columns) {
        for (int r = 1; r <= rows; ++r)
            points.push_back({r, chart.data(r, series)});
        return points;
    }
    for (int k = 0; k < columns; ++k) {
        // Integer division shares out the rows without gap or overlap, since each column starts
        // one past the end of the one before. With 7 rows over 3 columns these are rows 1-2, 3-4
        // and 5-7. More than two rows per column are certain here, so no column is without rows.
        const int first = 1 + rows * k / columns, last = rows * (k + 1) / columns;
        // Empty cells are left out before the search, because NaN compares false with everything
        // and would upset the minimum and maximum.
        std::vector<ui::EnvelopePoint> cells;
        for (int r = first; r <= last; ++r)
            if (!std::isnan(chart.data(r, series))) cells.push_back({r, chart.data(r, series)});
        if (cells.empty()) {
            // A single NaN at the column's first row stands for the whole column and makes the gap
            // in the line.
            points.push_back({first, kNaN});
            continue;
        }
        auto byValue = [](const auto &a, const auto &b) { return a.value < b.value; };
        // The first row holding the lowest and the first holding the highest value.
        const auto low = *std::min_element(cells.begin(), cells.end(), byValue);
        const auto high = *std::max_element(cells.begin(), cells.end(), byValue);
        // The two extremes go out in row order, not lowest first. If all cells are equal, both
        // searches give the same first row and only one point is added.
        points.push_back(low.row < high.row ? low : high);
        if (low.row != high.row) points.push_back(low.row < high.row ? high : low);
    }
    return points;
}

bool same(const std::vector<ui::EnvelopePoint> &a, const std::vector<ui::EnvelopePoint> &b) {
    // The form of std::equal with both ends also compares the lengths, so a missing or extra point
    // makes the lists differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        // NaN is not equal to itself, so two gaps at the same row have to be matched separately.
        return x.row == y.row && (x.value == y.value || (std::isnan(x.value) && std::isnan(y.value)));
    });
}

// Series 1 a wave with peaks, series 2 runs of empty and some infinite cells, series 3
// always empty.
void fill(ui::Chart &chart, int rows) {
    chart.setColumnCount(3);
    chart.setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        chart.setData(r, 1, std::sin(r * 0.37) * 100 + (r % 7 == 0 ? 500 : 0));
        const double inf = std::numeric_limits<double>::infinity();
        // The empty test comes first and wins: rows 1-4, 15-19 and 30-34 are empty, so row 1 is
        // not infinite although 1 % 97 is 1. Row 98 is the first with plus infinity and row 179
        // the first with minus infinity. The other cells run from -5 to 5 and repeat.
        chart.setData(r, 2, (r / 5) % 3 == 0 ? kNaN : r % 97 == 1 ? inf : r % 89 == 1 ? -inf : r % 11 - 5.0);
        chart.setData(r, 3, kNaN);
    }
}

// The same cells read through a source that hands over whole rows.
class WholeRows : public ui::ChartSource, public ui::RowReader {
public:
    // Only a reference is kept, so the chart passed in must outlive this source.
    explicit WholeRows(const ui::Chart &own) : own_(own) {}
    int rowCount() const override { return own_.rowCount(); }
    int seriesCount() const override { return own_.columnCount(); }
    double value(int row, int series) const override { return own_.data(row, series); }
    QString seriesLabel(int) const override { return {}; }
    // Series count from 1 but the output array from 0, so series s goes to place s - 1. The caller
    // provides room for seriesCount() values.
    void readRow(int row, double *out) const override {
        for (int s = 1; s <= seriesCount(); ++s)
            out[s - 1] = own_.data(row, s);
    }

private:
    const ui::Chart &own_;
};

struct EnvelopeCase {
    int rows;
    int columns;
};

TEST(ChartEnvelope, EachPixelColumnHoldsItsLowestAndHighestCellInRowOrder) {
    // The sizes sit around the limit of two rows per column: 2 rows over 1 column are just within
    // it, 7 over 3 and 101 over 50 are just past it. Others have fewer rows than columns, or all
    // rows in one column.
    const EnvelopeCase cases[] = {{1, 100}, {2, 1},    {7, 3},    {8, 3},    {9, 3},
                                  {100, 7}, {101, 50}, {997, 40}, {6500, 1}, {6500, 977}};
    for (const EnvelopeCase &c : cases) {
        ui::Chart chart{"chart"};
        fill(chart, c.rows);
        const auto drawn = ui::chartEnvelopes(chart, c.columns);
        ASSERT_EQ(drawn.size(), 3u);
        for (int s = 1; s <= 3; ++s)
            EXPECT_TRUE(same(drawn[size_t(s - 1)], bruteForce(chart, s, c.columns)))
                << c.rows << " rows over " << c.columns << " columns, series " << s;

        // The second chart takes the same cells from a row-reading source, so its result must
        // match the one already checked cell by cell.
        ui::Chart read{"read"};
        WholeRows rows(chart);
        read.setSource(&rows);
        const auto byRows = ui::chartEnvelopes(read, c.columns);
        for (size_t s = 0; s < 3; ++s)
            EXPECT_TRUE(same(byRows[s], drawn[s])) << c.rows << " rows read whole, series " << s + 1;
    }
}

TEST(ChartEnvelope, ColumnsCoverEveryRowOnce) {
    for (const EnvelopeCase &c : {EnvelopeCase{6500, 977}, EnvelopeCase{13, 4}, EnvelopeCase{5, 5}}) {
        int next = 1;
        for (int k = 0; k < c.columns; ++k) {
            const ui::ColumnRows rows = ui::columnRows(c.rows, c.columns, k);
            // Each column has to start right after the last row of the previous one; a skipped or
            // doubled row breaks the chain here.
            EXPECT_EQ(rows.first, next) << c.rows << "/" << c.columns << " column " << k;
            next = rows.last + 1;
        }
        // The chain must end one past the last row, or the final rows would not be drawn.
        EXPECT_EQ(next, c.rows + 1);
    }
}

TEST(ChartEnvelope, NoRowsOrNoSeriesDrawNothing) {
    ui::Chart chart{"chart"};
    chart.setColumnCount(2);
    const auto none = ui::chartEnvelopes(chart, 10);
    // Each series still has its own list, which is empty when there are no rows, so callers can
    // index by series.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_TRUE(none[0].empty());
    chart.setColumnCount(0);
    chart.setRowCount(50);
    EXPECT_TRUE(ui::chartEnvelopes(chart, 0).empty()) << "no plot width is one column, not a division by 0";
}

} // namespace
