#include "ui/qt/Hairline.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

// Far enough beyond any plot that the visible part of a line keeps its slope, near
// enough that rounding to whole pixels cannot overflow.
constexpr double kFar = 1 << 24;

QPoint pixel(QPointF p) {
    // Whole pixels, as the painter rounds a line's ends when it draws without smoothing.
    return {qRound(std::clamp(p.x(), -kFar, kFar)), qRound(std::clamp(p.y(), -kFar, kFar))};
}

} // namespace

bool drawHairlines(QCPPainter &painter, const QVector<QPointF> &points) {
    const QPen pen = painter.pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || painter.antialiasing() ||
        painter.modes().testFlag(QCPPainter::pmVectorized) ||
        painter.modes().testFlag(QCPPainter::pmNoCaching))
        return false;
    QPen hairline = pen;
    hairline.setWidth(0);
    painter.setPen(hairline);
    QVector<QPoint> run;
    run.reserve(points.size());
    int taken = 0;
    auto flush = [&] {
        if (run.size() > 1)
            painter.drawPolyline(run.constData(), int(run.size()));
        else if (taken > 1)
            painter.drawPoint(run.front()); // a segment within one pixel
        run.clear();
        taken = 0;
    };
    for (const QPointF &p : points) {
        if (std::isnan(p.x()) || std::isnan(p.y())) {
            flush();
            continue;
        }
        const QPoint at = pixel(p);
        ++taken;
        // Rows that land on the pixel just drawn add nothing to the picture.
        if (run.isEmpty() || run.back() != at) run << at;
    }
    flush();
    painter.setPen(pen);
    return true;
}

void HairlineGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    if (!drawHairlines(*painter, lines)) QCPGraph::drawLinePlot(painter, lines);
}

void HairlineCurve::drawCurveLine(QCPPainter *painter, const QVector<QPointF> &lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    if (!drawHairlines(*painter, lines)) QCPCurve::drawCurveLine(painter, lines);
}

} // namespace ui::qt
