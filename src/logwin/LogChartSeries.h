#pragma once
// The log window's chart series: chosen channels of a log table (LogArray,
// LogCompareArray, ...) read where the rows are kept, never copied. A live row grows
// the series by one row, and the chart's views add just that row.
#include <vector>

#include "logging/LogTable.h"
#include "ui/Chart.h"
#include "ui/ChartSource.h"

namespace logwin {

class LogChartSeries final : public ui::ChartSource {
public:
    // Series s is channel channels[s - 1]; chart row r is table row firstRow + r - 1.
    // The table outlives the series (it is the session's).
    LogChartSeries(const logging::LogTable &table, std::vector<int> channels, int firstRow = 1);

    // Shows table rows firstRow..lastRow (none when lastRow < firstRow); rows beyond
    // the table are left out.
    void showRowsUpTo(int lastRow);
    // A live row: shows the table up to `lastRow` and lets the chart's views add the
    // new rows to what they drew (they draw everything again if rows went away).
    void appendRowsUpTo(int lastRow, ui::Chart &chart);

    int rowCount() const override { return rows_; }
    int seriesCount() const override { return int(channels_.size()); }
    double value(int row, int series) const override;
    // The channel's name (row 0 of the table).
    QString seriesLabel(int series) const override;

private:
    const logging::LogTable &table_;
    std::vector<int> channels_;
    int firstRow_;
    int rows_ = 0;
};

} // namespace logwin
