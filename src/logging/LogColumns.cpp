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
    // Row by row: the table is read once in its own order, whatever the number of columns.
    for (int r = 0; r < kLogTableRows; ++r) {
        const double *cells = table.row(r);
        for (size_t i = 0; i < missing.size(); ++i) {
            const double v = cells[missing[i]];
            out[i][r] = isEmptyCell(v) ? 0.0 : v;
        }
    }
}

const double *LogColumns::column(int column) const {
    if (column < 0 || column >= kLogTableColumns || columns_[size_t(column)].empty()) return nullptr;
    return columns_[size_t(column)].data();
}

} // namespace logging
