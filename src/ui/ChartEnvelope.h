#pragma once
// The points a 2-D view draws of a chart's series: every row while the rows fit the
// plot, beyond that per pixel column each series' lowest and highest row, so a whole
// log costs the plot's width to draw and still shows every peak.
#include <memory>
#include <vector>

#include "ui/Chart.h"

namespace ui {

// A source that can hand over all series of a row at once: one call per row instead of
// one per cell when a view reads many long series.
class RowReader {
public:
    virtual ~RowReader() = default;
    // out[s - 1] is value(row, s) for every series s.
    virtual void readRow(int row, double *out) const = 0;
};

struct EnvelopePoint {
    int row = 0;
    double value = 0;
    bool operator==(const EnvelopePoint &) const = default;
};
using Envelopes = std::vector<std::vector<EnvelopePoint>>;

// A source that keeps each series' rows side by side: the extremes of a pixel column
// are then found down one short stretch of memory per series.
class ColumnReader {
public:
    virtual ~ColumnReader() = default;
    // cells[r - 1] is value(r, s) for rows 1..rowCount(); valid until the source or
    // what it reads changes.
    virtual const double *column(int series) const = 0;
    // Where the source keeps the points of `columns` pixel columns while its rows and
    // cells stay as they are (null when they changed); null: nowhere.
    virtual std::shared_ptr<const Envelopes> *keptEnvelopes(int /*columns*/) const { return nullptr; }
};

// The rows of pixel column k (0-based) of `columns`, when `rows` rows share them.
struct ColumnRows {
    int first = 0;
    int last = 0;
};
ColumnRows columnRows(int rows, int columns, int k);

// The points of each series (index series - 1). Up to twice `columns` rows: every row.
// Beyond: per pixel column the lowest and highest value in row order (one point when
// one row holds both), or, where all its cells are empty, a NaN at its first row, so the
// line breaks there as the rows themselves would.
Envelopes chartEnvelopes(const Chart &chart, int columns);
// The same points, shared with the source that keeps them: a view drawing the same
// rows again finds the very points it drew (the same object) and copies none.
std::shared_ptr<const Envelopes> sharedEnvelopes(const Chart &chart, int columns);

} // namespace ui
