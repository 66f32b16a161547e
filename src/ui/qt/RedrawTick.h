#pragma once
// The views' one refresh tick. A model change marks its widgets due; the tick redraws
// each due widget once, however often its model changed since the last tick, so a
// burst of changes (a live row, a table refill) costs one redraw. A user's action
// still reaches the model at once: only the drawing waits.
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace ui::qt {

// One widget's redraw, shared by its binding and the tick (the tick drops it when the
// binding goes).
struct Redraw {
    std::function<void()> draw;
    bool due = false;
};

class RedrawTick {
public:
    // About 25 redraws a second: smooth to the eye, cheap for the GUI thread.
    static constexpr std::chrono::milliseconds kPeriod{40};

    RedrawTick();
    RedrawTick(const RedrawTick &) = delete;
    RedrawTick &operator=(const RedrawTick &) = delete;

    // Marks `redraw` due at the next tick (once, however often it is asked).
    void request(const std::shared_ptr<Redraw> &redraw);
    // Runs every due redraw now, and those the redraws themselves made due.
    void flush();
    bool pending() const { return !due_.empty(); }

private:
    std::vector<std::weak_ptr<Redraw>> due_;
    // Runs only in the real program: tests and benchmarks flush by hand.
    QTimer timer_;
};

} // namespace ui::qt
