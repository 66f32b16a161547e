/*
 * Reduces a chart's series to the points worth drawing at a given width in pixel columns. A
 * request goes through sharedEnvelopes, which first looks for points the source has kept and
 * otherwise has envelopesOf compute them. The scan runs down each series or across whole rows,
 * depending on which reader interface the source implements, and beyond two rows per pixel column
 * both ways hand the extremes to putColumn. Row 0 there means that no cell was found, which works
 * because rows count from 1.
 */
#include "ui/ChartEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

// Neighbouring columns meet without gap or overlap, since both bounds come from the same
// rounded-down division: 10 rows over 4 columns give 1..2, 3..5, 6..7 and 8..10. The product is
// taken in 64 bits because rows times k can exceed an int. `columns` must not be zero.
ColumnRows columnRows(int rows, int columns, int k) {
    return {1 + int(qint64(rows) * k / columns), int(qint64(rows) * (k + 1) / columns)};
}

namespace {

struct Extremes {
    int low = 0, high = 0;
    double lowValue = 0, highValue = 0;
};

// The points of one pixel column starting at `first`, written at `out` (room for two);
// how many.
size_t putColumn(EnvelopePoint *out, int first, Extremes e) {
    // Infinite cells only reach one of the two.
    if (!e.low) e.low = e.high, e.lowValue = e.highValue;
    // A column whose only non-empty cells are -infinity sets just the low, as -infinity is not
    // above the starting high; the extreme found then serves as both and gives one point.
    if (!e.high) e.high = e.low, e.highValue = e.lowValue;
    if (!e.low) {
        out[0] = {first, std::numeric_limits<double>::quiet_NaN()};
        return 1;
    }
    // Points must run in row order: a low at row 9 and a high at row 4 come out as 4, then 9.
    if (e.low > e.high) std::swap(e.low, e.high), std::swap(e.lowValue, e.highValue);
    out[0] = {e.low, e.lowValue};
    if (e.high == e.low) return 1;
    out[1] = {e.high, e.highValue};
    return 2;
}

// One series down its own cells: each pixel column is a few neighbouring cells.
// `bounds[k]` is the first row of pixel column k, bounds[columns] one past the last.
void envelopeOfColumn(const double *cells, int rows, const std::vector<int> &bounds,
                      std::vector<EnvelopePoint> &p) {
    const size_t columns = bounds.size() - 1;
    if (rows <= 2 * int(columns)) {
        p.resize(size_t(rows));
        for (int r = 1; r <= rows; ++r)
            p[size_t(r - 1)] = {r, cells[r - 1]};
        return;
    }
    p.resize(2 * columns);
    size_t n = 0;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < columns; ++k) {
        const int first = bounds[k], end = bounds[k + 1];
        Extremes e{0, 0, kInf, -kInf};
        for (int r = first; r < end; ++r) {
            const double v = cells[r - 1];
            // Strict comparisons keep the first row among equal values and pass over NaN, which
            // compares false.
            if (v < e.lowValue) e.lowValue = v, e.low = r;
            if (v > e.highValue) e.highValue = v, e.high = r;
        }
        n += putColumn(p.data() + n, first, e);
    }
    p.resize(n);
}

} // namespace

Envelopes chartEnvelopes(const Chart &chart, int columns) {
    return *sharedEnvelopes(chart, columns);
}

namespace {

Envelopes envelopesOf(const Chart &chart, int columns) {
    const int rows = chart.rowCount(), series = chart.columnCount();
    columns = std::max(columns, 1);
    std::vector<std::vector<EnvelopePoint>> points(size_t(std::max(series, 0)));
    if (series <= 0 || rows <= 0) return points;

    if (const auto *byColumn = dynamic_cast<const ColumnReader *>(chart.source())) {
        std::vector<int> bounds(size_t(columns) + 1);
        for (int k = 0; k < columns; ++k)
            bounds[size_t(k)] = columnRows(rows, columns, k).first;
        // One past the last row, so the last pixel column finds its end in bounds[k + 1] like the
        // others.
        bounds[size_t(columns)] = rows + 1;
        for (int s = 1; s <= series; ++s)
            envelopeOfColumn(byColumn->column(s), rows, bounds, points[size_t(s - 1)]);
        return points;
    }

    // Row by row, all series together: the log tables keep a row's cells side by side.
    const auto *reader = dynamic_cast<const RowReader *>(chart.source());
    std::vector<double> cells(static_cast<size_t>(series));
    auto read = [&](int r) {
        if (reader) {
            reader->readRow(r, cells.data());
            return;
        }
        for (int s = 1; s <= series; ++s)
            cells[size_t(s - 1)] = chart.data(r, s);
    };

    if (rows <= 2 * columns) {
        for (auto &p : points)
            p.reserve(size_t(rows));
        for (int r = 1; r <= rows; ++r) {
            read(r);
            for (size_t s = 0; s < cells.size(); ++s)
                points[s].push_back({r, cells[s]});
        }
        return points;
    }

    for (auto &p : points)
        p.resize(2 * size_t(columns));
    // Each series has its own write position, as a pixel column may give one point for one series
    // and two for another.
    std::vector<size_t> counts(points.size());
    // Kept side by side per series and updated without branches, so the compiler can
    // take many series a step; an empty cell (NaN) compares false and is passed over.
    const size_t n = cells.size();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> low(n), high(n);
    std::vector<int> lowRow(n), highRow(n);
    for (int k = 0; k < columns; ++k) {
        const ColumnRows c = columnRows(rows, columns, k);
        std::fill(low.begin(), low.end(), kInf);
        std::fill(high.begin(), high.end(), -kInf);
        std::fill(lowRow.begin(), lowRow.end(), 0);
        std::fill(highRow.begin(), highRow.end(), 0);
        for (int r = c.first; r <= c.last; ++r) {
            read(r);
            for (size_t s = 0; s < n; ++s) {
                const double v = cells[s];
                const bool lower = v<low[s], higher = v> high[s];
                low[s] = lower ? v : low[s];
                lowRow[s] = lower ? r : lowRow[s];
                high[s] = higher ? v : high[s];
                highRow[s] = higher ? r : highRow[s];
            }
        }
        for (size_t s = 0; s < n; ++s)
            counts[s] +=
                putColumn(points[s].data() + counts[s], c.first, {lowRow[s], highRow[s], low[s], high[s]});
    }
    for (size_t s = 0; s < n; ++s)
        points[s].resize(counts[s]);
    return points;
}

} // namespace

std::shared_ptr<const Envelopes> sharedEnvelopes(const Chart &chart, int columns) {
    // Clamped before the lookup, so that widths of 0 and 1 ask for the same kept entry.
    columns = std::max(columns, 1);
    const auto *byColumn = dynamic_cast<const ColumnReader *>(chart.source());
    std::shared_ptr<const Envelopes> *kept = byColumn ? byColumn->keptEnvelopes(columns) : nullptr;
    const size_t series = size_t(std::max(chart.columnCount(), 0));
    // Kept points for a different number of series are not reused; they are computed anew and the
    // entry is replaced.
    if (kept && *kept && (*kept)->size() == series) return *kept;
    auto made = std::make_shared<const Envelopes>(envelopesOf(chart, columns));
    // Replacing the entry leaves the former points alive for whoever still shares them.
    if (kept) *kept = made;
    return made;
}

} // namespace ui
