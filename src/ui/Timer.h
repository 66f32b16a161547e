#pragma once
#include <memory>

#include "ui/Control.h"
#include "ui/Row.h"

class QTimer;

namespace ui {

// A window timer. In the program it ticks from the event loop; in tests `fire()`
// runs a tick by hand.
class Timer : public Control {
public:
    explicit Timer(QString name = {});
    explicit Timer(Row &row);
    ~Timer() override;

    bool timerEnabled() const { return enabled_; }
    void setTimerEnabled(bool e);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // One tick, as the event loop runs it: a failure the handler lets out goes to
    // the debug log under "<name>_Timer".
    void fire();
    Handler onTimer;

protected:
    void applyKind(const Row &r) override {
        if (const auto &i = r.timerInterval()) setInterval(*i);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onTimer = r.handler();
    }

private:
    void sync();
    bool enabled_ = false;
    int interval_ = 0;
    std::unique_ptr<QTimer> qtimer_;
};

} // namespace ui
