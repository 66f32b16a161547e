/*
 * Collects one-pixel lines in a transparent image the size of the device, then lays them over the
 * painter's picture in one draw. begin() accepts only painters whose pixels match the image's one
 * to one, and sets the offset and pointer line() writes through, so it must succeed first and its
 * clip must go with each line. line() reports the bounds of its pixels to mark(), and compose()
 * draws and clears just the marked rectangle.
 */
#include "ui/qt/PixelCanvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace ui::qt {
namespace {

// Division in C++ rounds toward zero, but the remainder must stay in 0 to d - 1: -3 / 8 has to
// give -1 with 5 left over.
qint64 floorDiv(qint64 n, qint64 d) {
    const qint64 q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

} // namespace

std::optional<QRect> PixelCanvas::begin(const QPainter &painter) {
    const QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1)
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()))
        return std::nullopt;
    const QSize size(device->width(), device->height());
    if (size.isEmpty()) return std::nullopt;
    offset_ = QPoint(int(t.dx()), int(t.dy()));
    // The clip is in the painter's coordinates: shifted by (10, 5), a 100 by 80 device spans (-10,
    // -5) to (89, 74), and line() adds the offset back.
    QRect clip = QRect(QPoint(0, 0), size).translated(-offset_);
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() > 1) return std::nullopt;
        clip &= region.boundingRect();
    }
    if (image_.size() != size) {
        // Lines left from another device have no place on this one.
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image_.fill(0);
        left_ = top_ = 0;
        right_ = bottom_ = -1;
    }
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    return clip;
}

void PixelCanvas::line(QPoint a, QPoint b, QRgb premultiplied, const QRect &clip) {
    // Walked along the axis it spans most, one pixel a step, from its lower end; the
    // other coordinate is the line's, rounded (halves up).
    const bool steep = std::abs(qint64(b.y()) - a.y()) > std::abs(qint64(b.x()) - a.x());
    qint64 ua = steep ? a.y() : a.x(), va = steep ? a.x() : a.y();
    qint64 ub = steep ? b.y() : b.x(), vb = steep ? b.x() : b.y();
    if (ub < ua) std::swap(ua, ub), std::swap(va, vb);
    const qint64 u0 = steep ? clip.top() : clip.left(), u1 = steep ? clip.bottom() : clip.right();
    const qint64 v0 = steep ? clip.left() : clip.top(), v1 = steep ? clip.right() : clip.bottom();
    const qint64 from = std::max(ua, u0), to = std::min(ub, u1);
    if (from > to) return;
    const qint64 du = ub - ua, dv = vb - va;
    // A single point has du 0, hence the floor of 1. From (0, 0) to (4, 2), den is 8, step 4 and r
    // starts at 4, so the rows are 0, 1, 1, 2, 2.
    const qint64 den = 2 * std::max<qint64>(du, 1);
    const qint64 step = 2 * dv;
    // v(u) = va + floor((2 (u - ua) dv + du) / 2 du), kept as quotient and remainder;
    // a line starting inside needs no division.
    qint64 q = 0, r = du;
    if (from != ua) {
        const qint64 n = 2 * (from - ua) * dv + du;
        q = floorDiv(n, den);
        r = n - q * den;
    }
    // The bounds may exceed what a clipped line writes, but must not fall short: compose() would
    // neither draw nor clear the pixels left out.
    const qint64 vLow = std::max(std::min(va, vb), v0), vHigh = std::min(std::max(va, vb), v1);
    if (vLow > vHigh) return;
    const int ox = offset_.x(), oy = offset_.y();
    auto walk = [&](auto put) {
        for (qint64 u = from; u <= to; ++u) {
            const qint64 v = va + q;
            if (v >= v0 && v <= v1) put(u, v);
            // dv is no larger than du either way, so a step is at most den and one correction
            // brings r back into range.
            r += step;
            if (r >= den)
                r -= den, ++q;
            else if (r < 0)
                r += den, --q;
        }
    };
    auto at = [&](qint64 x, qint64 y) -> QRgb & {
        return reinterpret_cast<QRgb *>(bits_ + (y + oy) * stride_)[x + ox];
    };
    if (steep) {
        walk([&](qint64 u, qint64 v) { at(v, u) = premultiplied; });
        mark(int(vLow) + ox, int(vHigh) + ox, int(from) + oy, int(to) + oy);
    } else {
        walk([&](qint64 u, qint64 v) { at(u, v) = premultiplied; });
        mark(int(from) + ox, int(to) + ox, int(vLow) + oy, int(vHigh) + oy);
    }
}

void PixelCanvas::compose(QPainter &painter) {
    if (empty()) return;
    const QRect written(QPoint(left_, top_), QPoint(right_, bottom_));
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // What remains of the device transform is the painter's place on its device.
    const QTransform device = painter.deviceTransform();
    painter.drawImage(written.topLeft() - QPoint(int(device.dx()), int(device.dy())), image_, written);
    painter.restore();
    // Taken again because bits() gives the image its own copy if its pixels are still shared after
    // the draw.
    bits_ = image_.bits();
    for (int y = written.top(); y <= written.bottom(); ++y)
        std::memset(bits_ + y * stride_ + written.left() * 4, 0, size_t(written.width()) * 4);
    left_ = top_ = 0;
    right_ = bottom_ = -1;
}

} // namespace ui::qt
