/*
 * Keeps the two plot items of a chart's marked point and moves them only when something changed.
 * show() reads the mark from the chart, makes the items at the first mark and compares with what
 * it placed last; its result tells whether redraw() has anything new to draw.
 */
#include "ui/qt/ChartPointMark.h"

#include <cmath>

namespace ui::qt {
namespace {

const QColor kLineColor(60, 60, 60);

} // namespace

PointMarkItems::PointMarkItems(QCustomPlot &plot, QCPLayer &below) {
    plot.addLayer(QStringLiteral("point mark"), &below, QCustomPlot::limAbove);
    layer_ = plot.layer(QStringLiteral("point mark"));
    // Only a buffered layer has a paint buffer of its own; replot() on a logical layer would draw
    // the whole plot again.
    layer_->setMode(QCPLayer::lmBuffered);
}

// Made for the first mark: most charts never mark a point.
void PointMarkItems::make(QCustomPlot &plot) {
    line_ = new QCPItemStraightLine(&plot);
    line_->setLayer(layer_);
    line_->setSelectable(false);
    line_->setPen(QPen(kLineColor, 1, Qt::DotLine));
    ring_ = new QCPItemTracer(&plot);
    ring_->setLayer(layer_);
    ring_->setSelectable(false);
    ring_->setStyle(QCPItemTracer::tsCircle);
    ring_->setSize(11);
    ring_->setBrush(Qt::NoBrush);
}

bool PointMarkItems::show(const Chart &m, QCustomPlot &plot) {
    if (!layer_) return false;
    ChartPointMark mark = m.pointMark();
    if (mark.row > m.rowCount()) mark = {};
    // Series count from 1 and graphs from 0: series 3 is graph(2). Both counts are checked, as the
    // plot may hold fewer graphs than the model has columns.
    const bool onLine = mark.row > 0 && mark.series >= 1 && mark.series <= m.columnCount() &&
                        mark.series <= plot.graphCount();
    const double value = onLine ? m.data(mark.row, mark.series) : 0.0;
    const bool ring = onLine && std::isfinite(value);
    if (!line_ || !ring_) {
        if (mark.row == 0) return false;
        make(plot);
    }
    if (mark == shown_ && value == value_ && line_->visible() == (mark.row > 0) && ring_->visible() == ring)
        return false;
    shown_ = mark;
    value_ = value;
    line_->setVisible(mark.row > 0);
    // The item runs endlessly through its two points: the same x makes it upright, 0 and 1 only
    // give the direction.
    line_->point1->setCoords(mark.row, 0);
    line_->point2->setCoords(mark.row, 1);
    ring_->setVisible(ring);
    if (ring) {
        QCPGraph &graph = *plot.graph(mark.series - 1);
        // The ring takes the value axis of its own graph, so the value is read on the scale its
        // line is drawn to.
        ring_->position->setAxes(plot.xAxis, graph.valueAxis());
        ring_->position->setCoords(mark.row, value);
        ring_->setPen(QPen(m.shownSeriesColor(mark.series), 2));
    }
    return true;
}

void PointMarkItems::redraw() {
    if (layer_) layer_->replot();
}

} // namespace ui::qt
