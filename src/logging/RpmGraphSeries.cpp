/*
 * Maps chart cells to log table cells on demand. The constructor checks the table columns and
 * fixes the row count; the readers then turn a chart column, counted from 1, into a pair and that
 * pair into a signal. Values are not copied, so a later change in the tables shows at the next
 * read.
 */
#include "logging/RpmGraphSeries.h"

#include <algorithm>

#include "core/Failure.h"

namespace logging {

RpmGraphSeries::RpmGraphSeries(const LogTable &table, const LogTable &compareTable,
                               std::vector<Signal> signals, int reference, QString referenceLabel, View view)
    : table_(table), compare_(compareTable), signals_(std::move(signals)), reference_(reference),
      referenceLabel_(std::move(referenceLabel)), view_(view) {
    // Checked once here, so the reads need no check of their own.
    if (reference_ < 0 || reference_ >= kLogTableColumns) core::fail(core::kSubscriptOutOfRange);
    for (const Signal &s : signals_)
        if (s.column < 0 || s.column >= kLogTableColumns) core::fail(core::kSubscriptOutOfRange);
    // Taken in 64 bits so that extreme start and stop rows cannot overflow the subtraction.
    const qint64 n = qint64(view_.stopRow) - view_.startRow + 1;
    rows_ = int(std::clamp<qint64>(n, 0, kLogTableRows - 1));
}

double RpmGraphSeries::value(int row, int column) const {
    // With compare on, column 7 is pair 3, which is odd and so a compare pair, of signal 3 / 2 =
    // 1.
    const int pair = (column - 1) / 2;
    const bool compare = view_.compare && pair % 2 == 1;
    const Signal &s = signals_[size_t(pair / pairsPerSignal())];
    // Chart rows count from 1, so row 1 is the window's start row itself.
    const qint64 logRow = qint64(compare ? view_.compareStartRow : view_.startRow) - 1 + row;
    if (logRow < 1 || logRow >= kLogTableRows) return 0.0;
    const double cell =
        (compare ? compare_ : table_).row(int(logRow))[column % 2 == 1 ? reference_ : s.column];
    return isEmptyCell(cell) ? 0.0 : cell;
}

QString RpmGraphSeries::seriesLabel(int column) const {
    const int pair = (column - 1) / 2;
    const bool compare = view_.compare && pair % 2 == 1;
    if (column % 2 == 0) return compare ? QString() : referenceLabel_;
    const QString &caption = signals_[size_t(pair / pairsPerSignal())].caption;
    return compare ? caption + "(2)" : caption;
}

bool RpmGraphSeries::onSecondAxis(int column) const {
    return signals_[size_t((column - 1) / 2 / pairsPerSignal())].secondAxis;
}

} // namespace logging
