#include "ui/qt/RedrawTick.h"

#include <exception>

#include "core/Installed.h"
#include "platform/Platform.h"

namespace ui::qt {
namespace {

// A redraw that changes a model (a resized window tells its form) makes another due;
// those settle in a round or two, and anything beyond waits for the next tick.
constexpr int kRoundsPerFlush = 4;

bool timerRuns() {
    using core::Installed;
    return Installed<platform::Platform>::exists() && Installed<platform::Platform>::get().realTimers;
}

} // namespace

RedrawTick::RedrawTick() {
    timer_.setSingleShot(true);
    timer_.setInterval(kPeriod);
    QObject::connect(&timer_, &QTimer::timeout, [this] { flush(); });
}

void RedrawTick::request(const std::shared_ptr<Redraw> &redraw) {
    if (redraw->due) return;
    redraw->due = true;
    due_.push_back(redraw);
    if (!timer_.isActive() && timerRuns()) timer_.start();
}

void RedrawTick::flush() {
    for (int round = 0; round < kRoundsPerFlush && !due_.empty(); ++round) {
        std::vector<std::weak_ptr<Redraw>> now;
        now.swap(due_);
        for (const std::weak_ptr<Redraw> &weak : now)
            if (std::shared_ptr<Redraw> r = weak.lock()) {
                r->due = false;
                // One broken view must not keep the others from being drawn, and
                // nothing may unwind through the event loop.
                try {
                    if (r->draw) r->draw();
                } catch (const std::exception &) {
                }
            }
    }
    if (due_.empty())
        timer_.stop();
    else if (!timer_.isActive() && timerRuns())
        timer_.start();
}

} // namespace ui::qt
