#pragma once
#include "core/Ticker.h"
#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// A window timer: an engine's clock (which binds it to the event loop) with a window
// control's name and change notice. In tests `fire()` runs a tick by hand.
class Timer : public Control {
public:
    explicit Timer(QString name = {});
    explicit Timer(Row &row);
    ~Timer() override;

    bool timerEnabled() const { return ticker_.timerEnabled(); }
    void setTimerEnabled(bool e);
    int interval() const { return ticker_.interval(); }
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
    core::Ticker ticker_;
};

} // namespace ui
