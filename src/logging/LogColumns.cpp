#include "logging/LogColumns.h"

#include <algorithm>

namespace logging {

void LogColumns::update(const LogTable &table, const std::vector<int> &columns) {
    if (table_ != &table || changes_ != table.changes()) {
        for (auto &c : columns_)
            c.clear();
        table_ = &table;
        changes_ = table.changes();
    }
    std::vector<int> missing;
    for (int c : columns)
        if (c >= 0 && c < kLogTableColumns && columns_[size_t(c)].empty() &&
            std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    if (missing.empty()) return;
    std::vector<double *> out;
    for (int c : missing) {
        columns_[size_t(c)].resize(kLogTableRows);
        out.push_back(columns_[size_t(c)].data());
    }
    // A block of rows at a time, read from the table once in its own order, then each
    // column's run of the block written in one go: writing a row at a time into a hundred
    // columns kept a hundred pages in use at once, and most writes missed the address cache.
    constexpr int kBlockRows = 64;
    const double *cells = table.row(0);
    for (int first = 0; first < kLogTableRows; first += kBlockRows) {
        const int last = std::min(first + kBlockRows, kLogTableRows);
        for (size_t i = 0; i < missing.size(); ++i) {
            const double *in = cells + missing[i];
            double *column = out[i];
            const double empty = empty_;
            for (int r = first; r < last; ++r) {
                const double v = in[size_t(r) * kLogTableColumns];
                column[r] = isEmptyCell(v) ? empty : v;
            }
        }
    }
}

const double *LogColumns::column(int column) const {
    if (column < 0 || column >= kLogTableColumns || columns_[size_t(column)].empty()) return nullptr;
    return columns_[size_t(column)].data();
}

} // namespace logging
