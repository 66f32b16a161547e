#include "logging/SmoothingFilters.h"

#include <algorithm>
#include <vector>

#include "logging/LogRounding.h"

namespace logging {
namespace {

bool isFilterColumn(int column) {
    return column >= 0 && column < kLogTableColumns;
}

double cellValue(const LogTable &t, int row, int column) {
    const double v = t.row(row)[column];
    return isEmptyCell(v) ? 0.0 : v;
}

// Averages rows [first, last] into `buffer`, `before` rows before and `after` rows
// after each, then writes them rounded and copies the ends.
void smooth(LogTable &t, int rows, int n, int before, int after, int input, int output, int decimals) {
    if (n < 0 || !isFilterColumn(input) || !isFilterColumn(output)) return;
    const int first = n + 1;
    const int last = rows - n;
    std::vector<double> buffer(size_t(kLogTableRows), 0.0);
    // The input column gathered once: the windows overlap, and a column's cells lie a row apart.
    std::vector<double> in(size_t(std::max(last + after, 0)) + 1, 0.0);
    for (int k = std::max(first - before, 0); k <= last + after; ++k)
        in[size_t(k)] = cellValue(t, k, input);
    const double width = double(before + after + 1);
    for (int i = first; i <= last; ++i) {
        double sum = 0;
        for (int k = i - before; k <= i + after; ++k)
            sum += in[size_t(k)];
        buffer[size_t(i)] = sum / width;
    }
    for (int i = first; i <= last; ++i)
        t.row(i)[output] = roundDecimals(buffer[size_t(i)], decimals);
    for (int i = 1; i <= n; ++i)
        t.row(i)[output] = t.row(first)[output];
    for (int i = std::max(last + 1, 1); i <= rows; ++i)
        t.row(i)[output] = t.row(std::max(last, 0))[output];
}

} // namespace

void smoothTrailing(LogTable &t, int rows, int n, int input, int output) {
    rows = std::clamp(rows, 0, kLogTableRows - 1);
    if (n < 0 || n + 1 >= rows) return;
    smooth(t, rows, n, n, 0, input, output, 2);
}

void smoothCentred(LogTable &t, int rows, int n, int input, int output, int decimals) {
    rows = std::clamp(rows, 0, kLogTableRows - 1);
    if (n < 0 || 2 * n + 1 >= rows) return;
    smooth(t, rows, n, n, n, input, output, decimals);
}

} // namespace logging
