/*
 * Serves a span of log table rows to a chart, one series for each chosen channel. The constructor
 * checks the first row and the channels, showRowsUpTo sets how many rows are shown, and value and
 * seriesLabel turn the chart's indexes, counted from 1, into table positions.
 */
#include "logwin/LogChartSeries.h"

#include <algorithm>

#include "core/Failure.h"

namespace logwin {
using namespace logging;

LogChartSeries::LogChartSeries(const LogTable &table, std::vector<int> channels, int firstRow)
    : table_(table), channels_(std::move(channels)), firstRow_(firstRow) {
    // Checked once here, so the reads need no check of their own.
    if (firstRow_ < 1 || firstRow_ >= kLogTableRows) core::fail(core::kSubscriptOutOfRange);
    for (int c : channels_)
        if (c < 0 || c >= kLogTableColumns) core::fail(core::kSubscriptOutOfRange);
}

void LogChartSeries::showRowsUpTo(int lastRow) {
    // From first row 101, a last row of 150 shows 50 rows; 40 is raised to 100 and shows none.
    rows_ = std::clamp(lastRow, firstRow_ - 1, kLogTableRows - 1) - firstRow_ + 1;
}

void LogChartSeries::appendRowsUpTo(int lastRow, ui::Chart &chart) {
    const int before = rows_;
    showRowsUpTo(lastRow);
    // Growth only announces the added rows, a shorter span redraws, and an equal one does nothing.
    if (rows_ > before)
        chart.rowsAppended();
    else if (rows_ < before)
        chart.refresh();
}

double LogChartSeries::value(int row, int series) const {
    return table_.row(firstRow_ + row - 1)[channels_[size_t(series - 1)]];
}

QString LogChartSeries::seriesLabel(int series) const {
    return table_.names[size_t(channels_[size_t(series - 1)])];
}

} // namespace logwin
