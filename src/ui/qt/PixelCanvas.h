#pragma once
// Thin opaque lines written straight into an image's pixels, laid over the painter's
// device in one go: a whole log's curves are a few hundred thousand short segments, and
// the painter's own line drawing costs many times what their pixels do.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <optional>

class QPainter;

namespace ui::qt {

class PixelCanvas {
public:
    // Where lines for `painter` may go (its clip on its device, in the painter's
    // coordinates): a raster device drawn at one pixel per unit and a plain rectangle
    // as clip. None: the painter draws them itself.
    std::optional<QRect> begin(const QPainter &painter);
    // The pixels of the line from `a` to `b`, both ends included, inside `clip` (from
    // begin). Ends up to 2^24 pixels away are fine: only the part inside is walked.
    void line(QPoint a, QPoint b, QRgb premultiplied, const QRect &clip);
    // Lays what was written over the painter's device and empties the canvas.
    void compose(QPainter &painter);
    bool empty() const { return right_ < left_; }

private:
    void mark(int x0, int x1, int y0, int y1) {
        if (empty()) {
            left_ = x0, right_ = x1, top_ = y0, bottom_ = y1;
            return;
        }
        left_ = std::min(left_, x0);
        right_ = std::max(right_, x1);
        top_ = std::min(top_, y0);
        bottom_ = std::max(bottom_, y1);
    }

    QImage image_;
    // The painter's origin on its device.
    QPoint offset_;
    uchar *bits_ = nullptr;
    qsizetype stride_ = 0;
    // What was written since the last compose (device pixels, inclusive).
    int left_ = 0, right_ = -1, top_ = 0, bottom_ = -1;
};

} // namespace ui::qt
