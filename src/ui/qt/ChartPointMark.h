#pragma once
// A 2-D chart's marked point on its plot: a line across the plot at the point's row and a
// ring on its series' line, on a layer of their own so a step of the point draws only them.
#include <QPointer>

#include "ui/Chart.h"
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

class PointMarkItems {
public:
    // The mark's layer, above `below`.
    PointMarkItems(QCustomPlot &plot, QCPLayer &below);
    // Places the items at the chart's marked point (hidden when none, the ring also when
    // its series is not drawn); true when what they show changed.
    bool show(const Chart &m, QCustomPlot &plot);
    // Draws the mark's layer alone, over what the plot drew.
    void redraw();

private:
    void make(QCustomPlot &plot);
    QPointer<QCPLayer> layer_;
    QPointer<QCPItemStraightLine> line_;
    QPointer<QCPItemTracer> ring_;
    // Where the items were last placed: row, series, the ring's value.
    ChartPointMark shown_;
    double value_ = 0;
};

} // namespace ui::qt
