#include "logging/LogChartSeries.h"

#include <algorithm>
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

} // namespace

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
    for (const Series &s : series_)
        if (s.column < 0 || s.column >= kLogTableColumns) core::fail(core::kSubscriptOutOfRange);
}

void LogChartSeries::showRowsUpTo(int lastRow) {
    rows_ = std::clamp(lastRow, firstRow_ - 1, kLogTableRows - 1) - firstRow_ + 1;
}

void LogChartSeries::appendRowsUpTo(int lastRow, ui::Chart &chart) {
    const int before = rows_;
    showRowsUpTo(lastRow);
    if (rows_ > before)
        chart.rowsAppended();
    else if (rows_ < before)
        chart.refresh();
}

double LogChartSeries::value(int row, int series) const {
    const Series &s = series_[size_t(series - 1)];
    const int logRow = firstRow_ + row - 1;
    if (!s.compare) return drawn(table_.row(logRow)[s.column]);
    const qint64 q = qint64(logRow) + compareOffset_;
    if (q < 1 || q >= kLogTableRows) return 0.0;
    return drawn(compare_->row(int(q))[s.column]);
}

void LogChartSeries::readRow(int row, double *out) const {
    const int logRow = firstRow_ + row - 1;
    const double *cells = table_.row(logRow);
    const qint64 q = qint64(logRow) + compareOffset_;
    const double *compared = q >= 1 && q < kLogTableRows ? compare_->row(int(q)) : nullptr;
    for (size_t s = 0; s < series_.size(); ++s) {
        const Series &x = series_[s];
        out[s] = !x.compare ? drawn(cells[x.column]) : compared ? drawn(compared[x.column]) : 0.0;
    }
}

QString LogChartSeries::seriesLabel(int series) const {
    const Series &s = series_[size_t(series - 1)];
    return s.name.isEmpty() ? table_.names[size_t(s.column)] : s.name;
}

QString LogChartSeries::rowLabel(int row) const {
    if (!timeLabels_) return {};
    return core::formatNumber(drawn(table_.row(firstRow_ + row - 1)[0]), QStringLiteral("0.00"));
}

std::optional<DataRange> LogChartSeries::range(bool secondAxis) const {
    std::vector<size_t> onAxis;
    for (size_t s = 0; s < series_.size(); ++s)
        if (series_[s].secondAxis == secondAxis) onAxis.push_back(s);
    if (onAxis.empty() || rows_ <= 0) return std::nullopt;
    // Row by row: a row's cells lie side by side in the table.
    std::vector<double> cells(series_.size());
    DataRange r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int row = 1; row <= rows_; ++row) {
        readRow(row, cells.data());
        for (size_t s : onAxis) {
            r.low = std::min(r.low, cells[s]);
            r.high = std::max(r.high, cells[s]);
        }
    }
    return r;
}

} // namespace logging
