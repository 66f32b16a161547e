#include "ui/Timer.h"

#include "ui/EventBoundary.h"

namespace ui {

// The clock's tick runs under the control's name, which a row may give after construction.
Timer::Timer(QString name) : Control(std::move(name)), ticker_(QString()) {
    ticker_.onTimer = [this] { fire(); };
}
Timer::Timer(Row &row) : Control(row), ticker_(QString()) {
    ticker_.onTimer = [this] { fire(); };
}
Timer::~Timer() = default;

void Timer::setTimerEnabled(bool e) {
    if (e == timerEnabled()) return;
    ticker_.setTimerEnabled(e);
    notify();
}

void Timer::setInterval(int ms) {
    if (ms < 0) refuse();
    if (ms == interval()) return;
    // An interval of 0 keeps a window timer still while it is on.
    ticker_.setInterval(ms);
    notify();
}

void Timer::fire() {
    if (onTimer) runFromEventLoop(name() + QStringLiteral("_Timer"), onTimer);
}

} // namespace ui
