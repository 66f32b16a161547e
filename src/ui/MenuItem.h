#pragma once
#include <QKeySequence>

#include "ui/Control.h"

namespace ui {

// A menu entry. Its shortcut fires even while its menu is hidden (window-level shortcut).
class MenuItem : public Control {
public:
    using Control::Control;
    bool checked() const { return checked_; }
    void setChecked(bool c) { setField(checked_, c); }
    QKeySequence shortcut;
    // The menu it belongs to (null for a top-level entry).
    MenuItem* parentMenu = nullptr;
    void click() {
        if (enabled() && onClick) onClick();
    }
    Handler onClick;

private:
    bool checked_ = false;
};

} // namespace ui
