#pragma once
// Curves of thin solid lines drawn as one polyline per unbroken run instead of one
// line per segment: a whole log's curves are a hundred thousand segments, and each
// separate line costs the painter more than stroking it.
#include "ui/qt/CustomPlot.h"

namespace ui::qt {

// Draws `points` (pixels; a NaN breaks the line) as polylines when the painter's pen is
// a plain solid line at most one pixel wide on a raster without smoothing; false, and
// nothing drawn, otherwise.
bool drawHairlines(QCPPainter &painter, const QVector<QPointF> &points);

class HairlineGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    // A plain line of unselected points goes from the data to the painter's pixels
    // directly: a dense curve would otherwise be copied and mapped point by point twice.
    void draw(QCPPainter *painter) override;
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};

class HairlineCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    void drawCurveLine(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};

} // namespace ui::qt
