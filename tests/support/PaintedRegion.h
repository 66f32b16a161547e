#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace testing_support {

// The part of a widget its paint events since the last take() put on the screen
// (install it as the widget's event filter).
class PaintedRegion : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
    QRegion take() { return std::exchange(painted_, QRegion()); }

private:
    QRegion painted_;
};

// Pixels the screen holds of `w` that differ from `w` drawn whole now (-1: sizes differ):
// what paints of parts of it left behind.
inline int screenPixelsOffTheWholeDrawing(QWidget &w) {
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    const QImage screen = w.screen()
                              ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage whole = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != whole.size()) return -1;
    int n = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (screen.pixel(x, y) != whole.pixel(x, y)) ++n;
    return n;
}

} // namespace testing_support
