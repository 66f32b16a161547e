#pragma once
#include <QKeySequence>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// A menu entry. Its shortcut fires even while its menu is hidden (window-level shortcut).
class MenuItem : public Control {
public:
    using Control::Control;
    bool checked() const { return checked_; }
    void setChecked(bool c) { setField(checked_, c); }
    QKeySequence shortcut;
    // The menu it belongs to (null for a top-level entry).
    MenuItem *parentMenu = nullptr;
    void click() {
        if (enabled() && onClick) onClick();
    }
    // An empty caption or one of dashes only ("-", "--") is a spacer line, not a command.
    bool isSeparator() const { return caption().count(QLatin1Char('-')) == caption().size(); }
    Handler onClick;

protected:
    void applyKind(const Row &r) override {
        if (r.parentMenu()) parentMenu = r.parentMenu();
        if (!r.keys().isEmpty()) shortcut = r.keys();
        if (const auto &v = r.initialValue()) setChecked(*v != 0);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    bool checked_ = false;
};

} // namespace ui
