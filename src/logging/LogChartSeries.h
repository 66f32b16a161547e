#pragma once
// The log chart's series: columns of a log table (LogArray, ...) read where the rows
// are kept, never copied, and in compare mode the same columns of the compare table
// shifted to the compare log's window. A live row grows the series by one row, and
// the chart's views add just that row.
#include <memory>
#include <optional>
#include <vector>

#include "logging/LogChartScale.h"
#include "logging/LogColumns.h"
#include "logging/LogTable.h"
#include "ui/Chart.h"
#include "ui/ChartEnvelope.h"
#include "ui/ChartSource.h"

namespace logging {

class LogChartSeries final : public ui::ChartSource, public ui::RowReader, public ui::ColumnReader {
public:
    struct Series {
        int column = 0;
        // Empty: the table's name of the column.
        QString name;
        bool secondAxis = false;
        // Read from the compare table, at the log row plus the compare offset.
        bool compare = false;
    };

    // Series s is column columns[s - 1]; chart row r is table row firstRow + r - 1.
    // The table outlives the series (it is the session's).
    LogChartSeries(const LogTable &table, std::vector<int> columns, int firstRow = 1);
    // The log chart: rows labelled with their time (column 0, "0.00"); a compare
    // series reads compare row (log row + compareOffset), empty where the compare log
    // holds no value (outside rows 1..6500, past its end).
    LogChartSeries(const LogTable &table, const LogTable &compareTable, std::vector<Series> series,
                   int firstRow, int compareOffset);

    // The open log ends at row `rows` (a longer log compared reaches past it): past it its
    // series hold no value, and the rows are labelled with their time on the log's axis.
    void endOpenLogAt(int rows) { openRows_ = rows; }

    // Takes over the columns `before` read out of the tables, so a redraw of tables that
    // have not changed since reads no cell again.
    void shareColumns(const LogChartSeries &before) { columns_ = before.columns_; }

    // Shows table rows firstRow..lastRow (none when lastRow < firstRow); rows beyond
    // the table are left out.
    void showRowsUpTo(int lastRow);
    // A live row: shows the table up to `lastRow` and lets the chart's views add the
    // new rows to what they drew (they draw everything again if rows went away).
    void appendRowsUpTo(int lastRow, ui::Chart &chart);
    // Rows up to `lastRow` may be added to what the views drew: every row shown and to be
    // shown was written, and none of them written again since it was shown. A log opened,
    // cleared, recalculated or started anew is drawn whole.
    bool appendsUpTo(int lastRow) const;

    int firstRow() const { return firstRow_; }
    int compareOffset() const { return compareOffset_; }
    // The log row a chart row shows (a selected point maps back through this).
    int logRow(int chartRow) const { return firstRow_ + chartRow - 1; }
    const std::vector<Series> &series() const { return series_; }
    // The lowest and highest value drawn against one axis; nothing when no series is there.
    std::optional<DataRange> range(bool secondAxis) const;

    int rowCount() const override { return rows_; }
    int seriesCount() const override { return int(series_.size()); }
    // An empty cell of the log is drawn as 0; one of the compare log stays empty.
    double value(int row, int series) const override;
    void readRow(int row, double *out) const override;
    const double *column(int series) const override;
    std::shared_ptr<const ui::Envelopes> *keptEnvelopes(int columns) const override;
    QString seriesLabel(int series) const override;
    QString rowLabel(int row) const override;
    bool onSecondAxis(int series) const override { return series_[size_t(series - 1)].secondAxis; }

private:
    const LogTable &table_;
    const LogTable *compare_ = nullptr;
    std::vector<Series> series_;
    int firstRow_;
    int compareOffset_ = 0;
    bool timeLabels_ = false;
    int openRows_ = kLogTableRows - 1;
    int rows_ = 0;
    // The table's rewrites when its rows were shown; nothing when a row shown was unwritten.
    std::optional<std::uint64_t> shownRewrites_;
    void noteShownRows();
    // What a redraw of the same rows and series over unchanged tables finds again.
    struct EnvelopeKey {
        std::uint64_t tableChanges = 0, compareChanges = 0;
        const LogTable *table = nullptr, *compare = nullptr;
        int firstRow = 0, rows = 0, compareOffset = 0, openRows = 0, columns = 0;
        std::vector<std::pair<int, bool>> series;
        bool operator==(const EnvelopeKey &) const = default;
    };
    struct Columns {
        LogColumns table, compare{true};
        EnvelopeKey key;
        std::shared_ptr<const ui::Envelopes> envelopes;
    };
    std::shared_ptr<Columns> columns_ = std::make_shared<Columns>();
    std::vector<int> tableColumns_, compareColumns_;
    // A compare series' rows as shown, outside the compare table empty; an open log's
    // series past its end, empty there.
    mutable std::vector<std::vector<double>> shifted_;
};

} // namespace logging
