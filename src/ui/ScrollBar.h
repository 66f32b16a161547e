#pragma once
#include <algorithm>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// A scroll bar whose Min may lie above Max (a reversed bar). A value outside the
// range is refused, never clamped. Change runs when the value changes.
class ScrollBar : public Control {
public:
    using Control::Control;

    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    bool reversed() const { return min_ > max_; }
    int low() const { return std::min(min_, max_); }
    int high() const { return std::max(min_, max_); }
    bool inRange(int v) const { return v >= low() && v <= high(); }

    void setValue(int v) {
        if (!inRange(v)) refuse();
        if (v == value_) return;
        value_ = v;
        notify();
        if (onChange) onChange();
    }
    // Changing a limit pulls the value into the new range (and runs Change then).
    void setMin(int v) {
        min_ = v;
        afterLimits();
    }
    void setMax(int v) {
        max_ = v;
        afterLimits();
    }
    void setRange(int mn, int mx) {
        min_ = mn;
        max_ = mx;
        afterLimits();
    }
    void setSmallChange(int v) { setField(small_, v); }
    void setLargeChange(int v) { setField(large_, v); }

    Handler onChange; // Change
    Handler onScroll; // Scroll (dragging the thumb); views call it before the final Change

protected:
    void applyKind(const Row &r) override {
        if (const auto &lim = r.rangeLimits()) setRange(lim->first, lim->second);
        if (const auto &c = r.changeSteps()) {
            setSmallChange(c->first);
            setLargeChange(c->second);
        }
        if (const auto &v = r.initialValue()) setValue(*v);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onChange = r.handler();
    }

private:
    void afterLimits() {
        notify();
        if (!inRange(value_)) {
            value_ = std::clamp(value_, low(), high());
            notify();
            if (onChange) onChange();
        }
    }
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

} // namespace ui
