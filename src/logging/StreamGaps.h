#pragma once
// How a recording's gaps read: their length in words and their marks on the log chart.
#include <QString>
#include <vector>

#include "logging/StreamGap.h"
#include "ui/ChartRowMarks.h"

namespace logging {

// The wall time of a gap, and the log's own time across it where that reads otherwise:
// "5.20 s gap (log time 0.05 s)".
QString gapLengthText(double seconds);
// The chart's marks of the gaps after rows firstRow..lastRow (chart row 1 is firstRow);
// a gap at the first row shown has no row before it on the chart and is marked too.
std::vector<ui::ChartRowMark> gapMarks(const std::vector<StreamGap> &gaps, int firstRow, int lastRow);

} // namespace logging
