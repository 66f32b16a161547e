#pragma once
// The log tables: 6501 rows (row 0 holds the channel names, kept apart) by 130 channels
// of numbers. A cell without a value is NaN ("empty"), as a cleared or unread cell is.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Failure.h"
#include "core/SharedBytes.h"
#include "logging/PowerParameters.h"
#include "logging/StreamGap.h"

namespace logging {

constexpr int kLogTableRows = 6501;   // rows 0..6500
constexpr int kLogTableColumns = 130; // channels 0..129
// A row's step on the log's time axis: the box streams 20 rows a second.
constexpr double kRowSeconds = 0.05;
inline constexpr double kEmptyCell = std::numeric_limits<double>::quiet_NaN();

inline bool isEmptyCell(double v) {
    return std::isnan(v);
}

// A table takes its memory (6.8 MB) at its first use, not when made or cleared: most
// runs never fill the comparison table, and a start-up clears tables nothing has logged into.
class LogTable {
public:
    LogTable() = default;
    LogTable(const LogTable &) = default;
    LogTable &operator=(const LogTable &other) {
        cells_ = other.cells_;
        fresh_ = other.fresh_;
        names = other.names;
        changes_ = std::max(changes_, other.changes_) + 1;
        rewrites_ = std::max(rewrites_, other.rewrites_) + 1;
        writtenRows_ = other.writtenRows_;
        lastWritten_ = -1;
        return *this;
    }

    // Checked access: a row or column outside the table is a failure, never a wild read.
    double at(int row, int column) const {
        const size_t i = index(row, column);
        return cells_.empty() ? freshCell(row, column) : cells_[i];
    }
    double &at(int row, int column) {
        const size_t i = index(row, column);
        written(row);
        build();
        return cells_[i];
    }
    // Unchecked row pointer for hot loops that checked their range once.
    double *row(int r) {
        written(r);
        build();
        return cells_.data() + size_t(r) * kLogTableColumns;
    }
    const double *row(int r) const {
        build();
        return cells_.data() + size_t(r) * kLogTableColumns;
    }

    // Every cell empty.
    void clear() { reset(Fresh::Empty); }
    // Column 0 holds the row's number, every other cell 0: a calculated table with no log.
    void clearToRowNumbers() { reset(Fresh::RowNumbers); }

    // Grows with every access that may write a cell, so what was worked out from the
    // cells can be kept while it stays the same.
    std::uint64_t changes() const { return changes_; }
    // Rows 1..writtenRows() were handed out for writing since the table was last emptied.
    // rewrites() grows when a row up to there is written again (a new log, a recalculation),
    // not when rows are added past it: rows drawn from the table stay true while it stays.
    int writtenRows() const { return writtenRows_; }
    std::uint64_t rewrites() const { return rewrites_; }

    // Row 0: the channel names.
    std::array<QString, kLogTableColumns> names;

private:
    enum class Fresh { Empty, RowNumbers };

    static size_t index(int row, int column) {
        if (row < 0 || row >= kLogTableRows || column < 0 || column >= kLogTableColumns)
            core::fail(core::kSubscriptOutOfRange);
        return size_t(row) * kLogTableColumns + size_t(column);
    }
    double freshCell(int row, int column) const {
        if (fresh_ == Fresh::Empty) return kEmptyCell;
        return column == 0 ? double(row) : 0.0;
    }
    double freshValue() const { return fresh_ == Fresh::Empty ? kEmptyCell : 0.0; }
    void numberRows() const {
        if (fresh_ != Fresh::RowNumbers) return;
        for (int r = 0; r < kLogTableRows; ++r)
            cells_[size_t(r) * kLogTableColumns] = r;
    }
    void fill() const {
        std::fill(cells_.begin(), cells_.end(), freshValue());
        numberRows();
    }
    void build() const {
        if (!cells_.empty()) return;
        cells_.assign(size_t(kLogTableRows) * kLogTableColumns, freshValue());
        numberRows();
    }
    // Writes to one row in a row (a live row's steps) are one write.
    void written(int row) {
        ++changes_;
        if (row == lastWritten_) return;
        lastWritten_ = row;
        if (row <= writtenRows_)
            ++rewrites_;
        else
            writtenRows_ = row;
    }
    void reset(Fresh fresh) {
        ++changes_;
        ++rewrites_;
        writtenRows_ = 0;
        lastWritten_ = -1;
        fresh_ = fresh;
        if (!cells_.empty()) fill();
        for (auto &n : names)
            n.clear();
    }

    // Built on first use; const reads build it too, since they hand out row pointers.
    mutable std::vector<double> cells_;
    Fresh fresh_ = Fresh::Empty;
    std::uint64_t changes_ = 0;
    std::uint64_t rewrites_ = 0;
    int writtenRows_ = 0;
    int lastWritten_ = -1;
};

// The log being shown or recorded: shared by the file reader, the stream decoder,
// the row conversion and the charts.
struct LogSession {
    LogTable LogRawArray;
    LogTable LogArray;
    LogTable LogCompareArray;
    int Log_rows = 0;
    int Log_channel_count = 0;
    int Distorted_row_count = 0;
    int Special_row_count = 0;
    // The file read last holds row lines past the rows the log can hold; they were not read.
    bool rowsPastLimit = false;
    // The "[log_data]" rows of the file being opened, set by the project reader: the
    // file's bytes (Latin-1), as only the log reader and the file view read them; they
    // share the opened file's buffer.
    core::SharedBytes Log_data_text;
    // Rows of the comparison log itself (Log_rows may reach beyond them to the end
    // of the view); -1 when no comparison log was read.
    int Compare_data_rows = -1;
    // The car data of the last whole-log pass (the live row conversion uses it too).
    PowerParameters power;
    // Where the recorded stream broke, by row (rows 1..Log_rows).
    std::vector<StreamGap> gaps;

    // Empties the raw row from `firstColumn` on, so a narrower row leaves nothing of
    // an earlier, wider log behind it. Rows outside the table are ignored.
    void clearRawRowFrom(int row, int firstColumn) {
        if (row < 0 || row >= kLogTableRows) return;
        double *cells = LogRawArray.row(row);
        for (int c = std::max(firstColumn, 0); c < kLogTableColumns; ++c)
            cells[c] = kEmptyCell;
    }
};

} // namespace logging
