#pragma once
// The X-Y kind of a chart model on a QCustomPlot: each pair of columns is one series,
// its rows the points in the order drawn, so a series may step back or straight up.
#include "ui/Chart.h"
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

// Draws every series of `m` anew, with the axes' scales and titles of the model. True
// when a series has a name for the legend.
bool drawXY(const Chart &m, QCustomPlot &w);
// Range and ticks of `axis` from the model's scale; an automatic scale fits the curves.
void applyScale(const ChartAxis &scale, QCPAxis &axis);

} // namespace ui::qt
