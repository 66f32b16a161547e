#pragma once
#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// Progress bar with the range 0..100; a value outside it is refused.
class ProgressBar : public Control {
public:
    using Control::Control;
    int value() const { return value_; }
    void setValue(int v) {
        if (v < 0 || v > 100) refuse();
        setField(value_, v);
    }

protected:
    void applyKind(const Row &r) override {
        if (const auto &v = r.initialValue()) setValue(*v);
    }

private:
    int value_ = 0;
};

} // namespace ui
