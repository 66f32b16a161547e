#pragma once
// A log table's columns as charts draw them (an empty cell as 0, or kept empty where the
// columns are made so: a compare log's rows past its end are no values), each column's rows
// side by side: the chart's per-pixel extremes run down a column, which the table
// spreads over the width of its rows. Kept until the table changes.
#include <cstdint>
#include <vector>

#include "logging/LogTable.h"

namespace logging {

class LogColumns {
public:
    LogColumns() = default;
    explicit LogColumns(bool keepEmpty) : empty_(keepEmpty ? kEmptyCell : 0.0) {}
    // Makes `columns` of `table` ready, in one pass over the rows for those not kept
    // from the table as it is now.
    void update(const LogTable &table, const std::vector<int> &columns);
    // Rows 0..6500 of a column made ready by the last update; null otherwise.
    const double *column(int column) const;

private:
    double empty_ = 0.0;
    const LogTable *table_ = nullptr;
    std::uint64_t changes_ = 0;
    std::vector<std::vector<double>> columns_ = std::vector<std::vector<double>>(kLogTableColumns);
};

} // namespace logging
