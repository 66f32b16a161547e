#pragma once
// How a recording's gaps read: their label in words and their marks on the log chart.
#include <QString>
#include <functional>
#include <vector>

#include "logging/StreamGap.h"
#include "ui/ChartRowMarks.h"

namespace logging {

// What the tuner looks for in a gap: how long no frame came and when it began,
// "5.20 s gap at 14:03:07" (the time left out where the note has none).
QString gapLabelText(const StreamGap &gap);
// One label for gaps too close on the chart to label apart: two are named each, more by
// their count, when the first and the last began and their seconds in all.
QString gapsLabelText(const std::vector<StreamGap> &gaps);
// The chart's marks of the gaps after rows firstRow..lastRow (chart row 1 is firstRow), in
// row order; a gap at the first row shown has no row before it on the chart and is marked too.
std::vector<ui::ChartRowMark> gapMarks(const std::vector<StreamGap> &gaps, int firstRow, int lastRow);
// The text of a label shared by the marks first..last that gapMarks makes of the same gaps
// and rows (`ui::Chart::rowMarksText`); each text costs the same however many it names.
std::function<QString(int first, int last)> gapMarksText(const std::vector<StreamGap> &gaps, int firstRow,
                                                         int lastRow);

} // namespace logging
