#pragma once
// Curves of thin solid lines written into a canvas of pixels, or drawn as one polyline
// per unbroken run instead of one line per segment: a whole log's curves are a hundred
// thousand segments, and each separate line costs the painter more than stroking it.
#include <QPointer>

#include "ui/qt/CustomPlot.h"
#include "ui/qt/PixelCanvas.h"

namespace ui::qt {

// Where a plot's thin opaque curves put their pixels; laid over the plot on its own
// layer, which must come after the curves' layer and share its paint buffer.
class HairlineCanvas : public QCPLayerable {
public:
    HairlineCanvas(QCustomPlot &plot, QCPLayer &layer) : QCPLayerable(&plot) { setLayer(&layer); }
    PixelCanvas pixels;

protected:
    void applyDefaultAntialiasingHint(QCPPainter *) const override {}
    void draw(QCPPainter *painter) override { pixels.compose(*painter); }
};

// Draws `points` (pixels; a NaN breaks the line) as lines one pixel wide when the
// painter's pen is a plain solid line at most that wide on a raster without smoothing
// (into `canvas` when it takes them); false, and nothing drawn, otherwise.
bool drawHairlines(QCPPainter &painter, const QVector<QPointF> &points, PixelCanvas *canvas = nullptr);

class HairlineGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;
    // Thin opaque lines go to `canvas` (null: the painter draws them).
    void setCanvas(HairlineCanvas *canvas) { canvas_ = canvas; }

protected:
    // A plain line of unselected points goes from the data to the painter's pixels
    // directly: a dense curve would otherwise be copied and mapped point by point twice.
    void draw(QCPPainter *painter) override;
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;

private:
    // Fills, scatters and selections are the painter's: what the canvas holds goes under
    // them first, and this graph's lines are drawn with them.
    void drawOwnWay(QCPPainter *painter);
    PixelCanvas *pixels() const { return canvas_ ? &canvas_->pixels : nullptr; }
    QPointer<HairlineCanvas> canvas_;
};

class HairlineCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    void drawCurveLine(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};

} // namespace ui::qt
