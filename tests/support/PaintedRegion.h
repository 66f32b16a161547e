#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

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

} // namespace testing_support
