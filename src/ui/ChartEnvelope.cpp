#include "ui/ChartEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

ColumnRows columnRows(int rows, int columns, int k) {
    return {1 + int(qint64(rows) * k / columns), int(qint64(rows) * (k + 1) / columns)};
}

namespace {

struct Extremes {
    int low = 0, high = 0;
    double lowValue = 0, highValue = 0;
};

void addColumn(std::vector<EnvelopePoint> &p, const ColumnRows &c, Extremes e) {
    // Infinite cells only reach one of the two.
    if (!e.low) e.low = e.high, e.lowValue = e.highValue;
    if (!e.high) e.high = e.low, e.highValue = e.lowValue;
    if (!e.low) {
        p.push_back({c.first, std::numeric_limits<double>::quiet_NaN()});
        return;
    }
    if (e.low > e.high) std::swap(e.low, e.high), std::swap(e.lowValue, e.highValue);
    p.push_back({e.low, e.lowValue});
    if (e.high != e.low) p.push_back({e.high, e.highValue});
}

// One series down its own cells: each pixel column is a few neighbouring cells.
void envelopeOfColumn(const double *cells, int rows, int columns, std::vector<EnvelopePoint> &p) {
    if (rows <= 2 * columns) {
        p.reserve(size_t(rows));
        for (int r = 1; r <= rows; ++r)
            p.push_back({r, cells[r - 1]});
        return;
    }
    p.reserve(2 * size_t(columns));
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (int k = 0; k < columns; ++k) {
        const ColumnRows c = columnRows(rows, columns, k);
        Extremes e{0, 0, kInf, -kInf};
        for (int r = c.first; r <= c.last; ++r) {
            const double v = cells[r - 1];
            if (v < e.lowValue) e.lowValue = v, e.low = r;
            if (v > e.highValue) e.highValue = v, e.high = r;
        }
        addColumn(p, c, e);
    }
}

} // namespace

std::vector<std::vector<EnvelopePoint>> chartEnvelopes(const Chart &chart, int columns) {
    const int rows = chart.rowCount(), series = chart.columnCount();
    columns = std::max(columns, 1);
    std::vector<std::vector<EnvelopePoint>> points(size_t(std::max(series, 0)));
    if (series <= 0 || rows <= 0) return points;

    if (const auto *byColumn = dynamic_cast<const ColumnReader *>(chart.source())) {
        for (int s = 1; s <= series; ++s)
            envelopeOfColumn(byColumn->column(s), rows, columns, points[size_t(s - 1)]);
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
        p.reserve(2 * size_t(columns));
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
            addColumn(points[s], c, {lowRow[s], highRow[s], low[s], high[s]});
    }
    return points;
}

} // namespace ui
