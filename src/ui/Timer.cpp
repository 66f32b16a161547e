#include "ui/Timer.h"

#include <QTimer>

#include "core/Context.h"
#include "ui/EventBoundary.h"

namespace ui {

Timer::Timer(QString name) : Control(std::move(name)) {}
Timer::Timer(Row &row) : Control(row) {}
Timer::~Timer() = default;

void Timer::setTimerEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    sync();
    notify();
}

void Timer::setInterval(int ms) {
    if (ms < 0) refuse();
    if (ms == interval_) return;
    interval_ = ms;
    sync();
    notify();
}

void Timer::fire() {
    if (onTimer) runFromEventLoop(name() + QStringLiteral("_Timer"), onTimer);
}

void Timer::sync() {
    if (!core::installed() || !core::platform().realTimers) return;
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { fire(); });
    }
    // An interval of 0 disables a window timer.
    if (enabled_ && interval_ > 0)
        qtimer_->start(interval_);
    else
        qtimer_->stop();
}

} // namespace ui
