#include "ui/qt/Hairline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace ui::qt {
namespace {

// Far enough beyond any plot that the visible part of a line keeps its slope, near
// enough that rounding to whole pixels cannot overflow.
constexpr double kFar = 1 << 24;

QPoint pixel(QPointF p) {
    // Whole pixels, as the painter rounds a line's ends when it draws without smoothing.
    return {qRound(std::clamp(p.x(), -kFar, kFar)), qRound(std::clamp(p.y(), -kFar, kFar))};
}

bool hairlinePainter(const QCPPainter &painter) {
    const QPen pen = painter.pen();
    return pen.style() == Qt::SolidLine && pen.widthF() <= 1 && !painter.antialiasing() &&
           !painter.modes().testFlag(QCPPainter::pmVectorized) &&
           !painter.modes().testFlag(QCPPainter::pmNoCaching);
}

// Gathers pixels into lines, one polyline per unbroken run; written into the canvas
// when it takes them, otherwise drawn with the painter's pen made cosmetic, which is
// given back when the lines are done.
class Hairlines {
public:
    Hairlines(QCPPainter &painter, qsizetype points, PixelCanvas *canvas)
        : painter_(painter), pen_(painter.pen()),
          opaque_(pen_.brush().style() == Qt::SolidPattern && pen_.color().alpha() == 255) {
        if (canvas && opaque_) clip_ = canvas->begin(painter);
        if (clip_) {
            canvas_ = canvas;
            colour_ = qPremultiply(pen_.color().rgba());
        } else {
            // What the canvas holds lies under these lines.
            if (canvas) canvas->compose(painter);
            QPen hairline = pen_;
            hairline.setWidth(0);
            painter_.setPen(hairline);
        }
        run_.resize(size_t(std::max<qsizetype>(points, 1)));
    }
    ~Hairlines() {
        flush();
        if (!canvas_) painter_.setPen(pen_);
    }
    void add(QPointF p) {
        if (std::isnan(p.x()) || std::isnan(p.y())) {
            flush();
            return;
        }
        const QPoint at = pixel(p);
        ++taken_;
        // Rows that land on the pixel just drawn add nothing to the picture.
        if (size_ > 0 && run_[size_ - 1] == at) return;
        // Nor does a point that only carries a level or upright line on the same way: an
        // opaque pen paints the same pixels once over the longer line.
        if (opaque_ && size_ > 1 && straightOn(run_[size_ - 2], run_[size_ - 1], at)) {
            run_[size_ - 1] = at;
            return;
        }
        run_[size_++] = at;
    }
    void flush() {
        if (canvas_) {
            for (size_t i = 1; i < size_; ++i)
                canvas_->line(run_[i - 1], run_[i], colour_, *clip_);
            if (size_ == 1 && taken_ > 1) canvas_->line(run_.front(), run_.front(), colour_, *clip_);
        } else if (size_ > 1) {
            painter_.drawPolyline(run_.data(), int(size_));
        } else if (taken_ > 1) {
            painter_.drawPoint(run_.front()); // a segment within one pixel
        }
        size_ = 0;
        taken_ = 0;
    }

private:
    static bool straightOn(QPoint a, QPoint b, QPoint c) {
        if (a.y() == b.y() && b.y() == c.y()) return (b.x() - a.x() > 0) == (c.x() - b.x() > 0);
        if (a.x() == b.x() && b.x() == c.x()) return (b.y() - a.y() > 0) == (c.y() - b.y() > 0);
        return false;
    }

    QCPPainter &painter_;
    const QPen pen_;
    const bool opaque_;
    PixelCanvas *canvas_ = nullptr;
    std::optional<QRect> clip_;
    QRgb colour_ = 0;
    // Never more pixels than points given.
    std::vector<QPoint> run_;
    size_t size_ = 0;
    int taken_ = 0;
};

// The key and value axes' coordToPixel for linear axes, taken apart so a long curve
// maps both coordinates of a point in one step of paired arithmetic (the same
// operations in the same order, so the same pixels).
class PointMap {
public:
    static std::optional<PointMap> of(const QCPAxis &key, const QCPAxis &value) {
        if (key.scaleType() != QCPAxis::stLinear || value.scaleType() != QCPAxis::stLinear ||
            key.orientation() != Qt::Horizontal || value.orientation() != Qt::Vertical || key.rangeReversed())
            return std::nullopt;
        const QRect kr = key.axisRect()->rect(), vr = value.axisRect()->rect();
        PointMap m;
        const bool reversed = value.rangeReversed();
        // (upper - v) is -(v - upper) exactly, so a reversed axis only turns the sign.
        m.base_ = Pair{key.range().lower, reversed ? value.range().upper : value.range().lower};
        m.size_ = Pair{key.range().size(), value.range().size()};
        m.extent_ = Pair{double(kr.width()), double(vr.height())};
        m.left_ = kr.left();
        m.bottom_ = vr.bottom();
        m.reversed_ = reversed;
        return m;
    }
    QPointF operator()(const QCPGraphData &d) const {
        const Pair along = (Pair{d.key, d.value} - base_) / size_ * extent_;
        return {along[0] + left_, reversed_ ? bottom_ + along[1] : bottom_ - along[1]};
    }

private:
    typedef double Pair __attribute__((vector_size(16)));
    Pair base_{}, size_{}, extent_{};
    double left_ = 0, bottom_ = 0;
    bool reversed_ = false;
};

// A smoothed curve of one-pixel segments, the graph's own fast way (each segment its own
// line, a NaN breaking the curve), handed to the painter in one call: segment by segment
// the painter set up its line drawing again for each. A cosmetic pen draws each line on
// its own either way, so the pixels are the same; false for any other pen.
bool drawSmoothedSegments(QCPPainter &painter, const QVector<QPointF> &points, QCP::PlottingHints hints) {
    if (!painter.antialiasing() || painter.modes().testFlag(QCPPainter::pmVectorized) ||
        painter.modes().testFlag(QCPPainter::pmNoCaching) || !hints.testFlag(QCP::phFastPolylines))
        return false;
    QPen pen = painter.pen();
    // As the graph does: a one-pixel pen is drawn as a cosmetic one.
    if (qFuzzyCompare(pen.widthF(), 1.0)) pen.setWidth(0);
    if (pen.style() != Qt::SolidLine || !pen.isCosmetic() || pen.widthF() > 1) return false;
    painter.setPen(pen);
    const auto broken = [](const QPointF &p) { return std::isnan(p.x()) || std::isnan(p.y()); };
    QVector<QLineF> segments;
    segments.reserve(points.size());
    qsizetype i = 0;
    while (i < points.size() && broken(points[i]))
        ++i;
    bool afterGap = false;
    for (++i; i < points.size(); ++i) {
        if (broken(points[i]))
            afterGap = true;
        else if (afterGap)
            afterGap = false;
        else
            segments.append(QLineF(points[i - 1], points[i]));
    }
    painter.QPainter::drawLines(segments);
    return true;
}

} // namespace

bool drawHairlines(QCPPainter &painter, const QVector<QPointF> &points, PixelCanvas *canvas) {
    if (!hairlinePainter(painter)) return false;
    Hairlines lines(painter, points.size(), canvas);
    for (const QPointF &p : points)
        lines.add(p);
    return true;
}

void HairlineGraph::drawOwnWay(QCPPainter *painter) {
    if (PixelCanvas *c = pixels()) c->compose(*painter);
    const QPointer<HairlineCanvas> kept = std::exchange(canvas_, nullptr);
    QCPGraph::draw(painter);
    canvas_ = kept;
}

void HairlineGraph::draw(QCPPainter *painter) {
    QCPAxis *keyAxis = mKeyAxis.data(), *valueAxis = mValueAxis.data();
    if (!keyAxis || !valueAxis || mLineStyle != lsLine || !mScatterStyle.isNone() ||
        mBrush.style() != Qt::NoBrush || !mSelection.isEmpty() || keyAxis->range().size() <= 0 ||
        mDataContainer->isEmpty())
        return drawOwnWay(painter);
    const auto map = PointMap::of(*keyAxis, *valueAxis);
    if (!map) return QCPGraph::draw(painter);
    // The points in view and one beyond each side, as the graph itself takes them. More
    // than two a pixel column are thinned per pixel first, the graph's own way.
    const auto begin = mDataContainer->findBegin(keyAxis->range().lower);
    const auto end = mDataContainer->findEnd(keyAxis->range().upper);
    if (begin == end) return;
    if (mAdaptiveSampling && end - begin > 2 * qint64(keyAxis->axisRect()->width()) + 2)
        return QCPGraph::draw(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(mPen);
    if (mPen.style() == Qt::NoPen || mPen.color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    if (!hairlinePainter(*painter)) return QCPGraph::draw(painter);
    Hairlines lines(*painter, end - begin, pixels());
    for (auto it = begin; it != end; ++it)
        lines.add((*map)(*it));
}

void HairlineGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    if (drawHairlines(*painter, lines, pixels())) return;
    if (!drawSmoothedSegments(*painter, lines, mParentPlot->plottingHints()))
        QCPGraph::drawLinePlot(painter, lines);
}

void HairlineCurve::drawCurveLine(QCPPainter *painter, const QVector<QPointF> &lines) const {
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    if (!drawHairlines(*painter, lines)) QCPCurve::drawCurveLine(painter, lines);
}

} // namespace ui::qt
