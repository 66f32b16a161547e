#pragma once
#include <functional>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// Value 0 (clear), 1 (ticked) or 2 (grey); other values are refused.
class CheckBox : public Control {
public:
    using Control::Control;
    int value() const { return value_; }
    bool checked() const { return value_ == 1; }
    void setValue(int v) {
        if (v < 0 || v > 2) refuse();
        if (v == value_) return;
        value_ = v;
        notify();
        if (onClick) onClick();
    }
    Handler onClick;
    // A key pressed on the box (key code, shift bits 1 Shift, 2 Ctrl, 4 Alt): true when the
    // handler took it, which then goes no further.
    std::function<bool(int keyCode, int shift)> onKeyDown;
    // The caption holds a name the user wrote: where the box is too small for it, it is
    // drawn smaller down to a readable size, then cut, the whole one hover away.
    bool userCaption = false;

protected:
    void applyKind(const Row &r) override {
        if (const auto &v = r.initialValue()) setValue(*v);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    int value_ = 0;
};

} // namespace ui
