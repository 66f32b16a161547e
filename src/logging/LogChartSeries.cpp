/*
 * Serves a chart with cells of a log table and, for compare series, of a second table read at an
 * offset. The shown row count is set by showRowsUpTo() or appendRowsUpTo(), and endOpenLogAt()
 * sets where the first table's values stop. value(), readRow() and column() apply the same two
 * limits to a cell, a row or a whole series, so a change to one must be made in the others.
 * Columns read out and the envelopes built from them sit in a shared cache that a later series
 * object can take over.
 */
#include "logging/LogChartSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Failure.h"
#include "core/Numbers.h"

namespace logging {
namespace {

std::vector<LogChartSeries::Series> plainSeries(const std::vector<int> &columns) {
    std::vector<LogChartSeries::Series> s;
    for (int c : columns)
        s.push_back({c, {}, false, false});
    return s;
}

double drawn(double cell) {
    return isEmptyCell(cell) ? 0.0 : cell;
}

constexpr double kNotHeld = kEmptyCell;

} // namespace

// The table also stands in as compare table, but no plain series has its compare flag set, so none
// is read through it.
LogChartSeries::LogChartSeries(const LogTable &table, std::vector<int> columns, int firstRow)
    : LogChartSeries(table, table, plainSeries(columns), firstRow, 0) {
    timeLabels_ = false;
}

LogChartSeries::LogChartSeries(const LogTable &table, const LogTable &compareTable,
                               std::vector<Series> series, int firstRow, int compareOffset)
    : table_(table), compare_(&compareTable), series_(std::move(series)), firstRow_(firstRow),
      compareOffset_(compareOffset), timeLabels_(true) {
    // Checked once here, so the reads need no check of their own.
    if (firstRow_ < 1 || firstRow_ >= kLogTableRows) core::fail(core::kSubscriptOutOfRange);
    for (const Series &s : series_) {
        if (s.column < 0 || s.column >= kLogTableColumns) core::fail(core::kSubscriptOutOfRange);
        (s.compare ? compareColumns_ : tableColumns_).push_back(s.column);
    }
    // One buffer per series, so filling one in column() leaves the pointer handed out for another
    // intact.
    shifted_.resize(series_.size());
}

void LogChartSeries::showRowsUpTo(int lastRow) {
    // The lower clamp makes the count 0, never negative: from first row 10, lastRow 12 shows 3
    // rows and lastRow 5 none.
    rows_ = std::clamp(lastRow, firstRow_ - 1, kLogTableRows - 1) - firstRow_ + 1;
    noteShownRows();
}

void LogChartSeries::noteShownRows() {
    shownRewrites_.reset();
    if (firstRow_ + rows_ - 1 <= table_.writtenRows()) shownRewrites_ = table_.rewrites();
}

bool LogChartSeries::appendsUpTo(int lastRow) const {
    // A compare log is never recorded into: its series are drawn whole.
    const bool compared =
        std::any_of(series_.begin(), series_.end(), [](const Series &s) { return s.compare; });
    // An empty shownRewrites_ equals no count, so a view that showed an unwritten row is never
    // appended to.
    return !compared && shownRewrites_ == table_.rewrites() && lastRow <= table_.writtenRows();
}

void LogChartSeries::appendRowsUpTo(int lastRow, ui::Chart &chart) {
    // The old count must be taken before showRowsUpTo() replaces it. With an equal count the chart
    // is told nothing.
    const int before = rows_;
    showRowsUpTo(lastRow);
    if (rows_ > before)
        chart.rowsAppended();
    else if (rows_ < before)
        chart.refresh();
}

// Row and series both count from 1. The constructor has checked the columns, but the caller must
// keep row and series within the counts.
double LogChartSeries::value(int row, int series) const {
    const Series &s = series_[size_t(series - 1)];
    const int logRow = firstRow_ + row - 1;
    if (!s.compare) return logRow <= openRows_ ? drawn(table_.row(logRow)[s.column]) : kNotHeld;
    // Added in 64 bits, since a large offset could overflow an int before the range test.
    const qint64 q = qint64(logRow) + compareOffset_;
    if (q < 1 || q >= kLogTableRows) return kNotHeld;
    return compare_->row(int(q))[s.column];
}

void LogChartSeries::readRow(int row, double *out) const {
    const int logRow = firstRow_ + row - 1;
    const double *cells = table_.row(logRow);
    const qint64 q = qint64(logRow) + compareOffset_;
    const double *compared = q >= 1 && q < kLogTableRows ? compare_->row(int(q)) : nullptr;
    const bool open = logRow <= openRows_;
    for (size_t s = 0; s < series_.size(); ++s) {
        const Series &x = series_[s];
        if (!x.compare)
            out[s] = open ? drawn(cells[x.column]) : kNotHeld;
        else
            out[s] = compared ? compared[x.column] : kNotHeld;
    }
}

const double *LogChartSeries::column(int series) const {
    const Series &s = series_[size_t(series - 1)];
    if (!s.compare) {
        columns_->table.update(table_, tableColumns_);
        const double *cells = columns_->table.column(s.column) + firstRow_;
        // With first row 5, 10 rows shown and the open log ending at row 8, held is 4: the other
        // six must read as not held. When all rows are held, the cached column is returned without
        // a copy.
        const int held = std::clamp(openRows_ - firstRow_ + 1, 0, rows_);
        if (held == rows_) return cells;
        std::vector<double> &shown = shifted_[size_t(series - 1)];
        shown.assign(size_t(rows_), kNotHeld);
        std::copy(cells, cells + held, shown.begin());
        return shown.data();
    }
    columns_->compare.update(*compare_, compareColumns_);
    const double *cells = columns_->compare.column(s.column);
    std::vector<double> &shown = shifted_[size_t(series - 1)];
    shown.assign(size_t(rows_), kNotHeld);
    for (int r = 1; r <= rows_; ++r) {
        // From first row 1 with an offset of 20, chart row 1 takes compare row 21. Rows that fall
        // outside the table keep kNotHeld.
        const qint64 q = qint64(firstRow_) + r - 1 + compareOffset_;
        if (q >= 1 && q < kLogTableRows) shown[size_t(r - 1)] = cells[q];
    }
    return shown.data();
}

std::shared_ptr<const ui::Envelopes> *LogChartSeries::keptEnvelopes(int columns) const {
    // The key lists what the drawn values depend on: both tables and their change counts, the row
    // window, the offset, the open log's end and the column count. A new input to the values must
    // be added here, or old envelopes would be drawn.
    EnvelopeKey key{table_.changes(), compare_->changes(), &table_, compare_, firstRow_, rows_,
                    compareOffset_,   openRows_,           columns, {}};
    // Names and axes are left out, as they do not alter the cells read.
    for (const Series &s : series_)
        key.series.emplace_back(s.column, s.compare);
    if (!(key == columns_->key)) {
        columns_->key = std::move(key);
        columns_->envelopes.reset();
    }
    // The caller gets the slot itself, empty after a key change, so what it stores there is found
    // by the next call with the same key.
    return &columns_->envelopes;
}

QString LogChartSeries::seriesLabel(int series) const {
    const Series &s = series_[size_t(series - 1)];
    return s.name.isEmpty() ? table_.names[size_t(s.column)] : s.name;
}

QString LogChartSeries::rowLabel(int row) const {
    if (!timeLabels_) return {};
    const int r = logRow(row);
    // Past the open log's end the time comes from the row number, so row 1 would be 0 seconds.
    const double seconds = r <= openRows_ ? drawn(table_.row(r)[0]) : (r - 1) * kRowSeconds;
    return core::formatNumber(seconds, QStringLiteral("0.00"));
}

std::optional<DataRange> LogChartSeries::range(bool secondAxis) const {
    // Reversed infinities let the first number found replace both ends.
    DataRange r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    bool any = false;
    for (int s = 1; s <= seriesCount(); ++s) {
        if (series_[size_t(s - 1)].secondAxis != secondAxis || rows_ <= 0) continue;
        const double *cells = column(s);
        for (const double *c = cells; c != cells + rows_; ++c) {
            // NaN marks no value and compares with nothing. A series holding only NaN leaves any
            // false, so no infinite range gets out.
            if (std::isnan(*c)) continue;
            any = true;
            r.low = std::min(r.low, *c);
            r.high = std::max(r.high, *c);
        }
    }
    if (!any) return std::nullopt;
    return r;
}

} // namespace logging
