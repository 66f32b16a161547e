#pragma once
// The controls that Handle_button_enable switches around transfers and long
// operations, in table order: the parts join their buttons as their rows are applied.
#include <functional>
#include <vector>

#include "ui/Control.h"

namespace mainwin {

class SwitchedSet {
public:
    // A row's init step that joins its control.
    std::function<void(ui::Control &)> joins() {
        return [this](ui::Control &c) { controls_.push_back(&c); };
    }
    void join(ui::Control &c) { controls_.push_back(&c); }
    const std::vector<ui::Control *> &controls() const { return controls_; }

private:
    std::vector<ui::Control *> controls_;
};

} // namespace mainwin
