#pragma once
// Where Tab may go in a window through the real widgets: the controls that take the keys as
// its pages stand, in the window's reading order, and the control that holds the keys.
#include <QWidget>
#include <vector>

#include "ui/Form.h"
#include "ui/TabOrder.h"
#include "ui/qt/FormWindow.h"

namespace testing_support {

inline bool takesTabKeys(QWidget *widget) {
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// Makes the widgets of pages not shown yet.
inline std::vector<const ui::Control *> shownTabStops(ui::qt::FormWindow &w) {
    std::vector<const ui::Control *> out;
    for (const ui::Control *c : ui::readingOrder(w.form()))
        if (QWidget *widget = w.widgetOf(*c); widget && takesTabKeys(widget)) out.push_back(c);
    return out;
}

// The innermost control whose widget holds the keys (a tab set for its bar), or null.
inline const ui::Control *focusedControl(ui::qt::FormWindow &w) {
    QWidget *focus = w.focusWidget();
    const ui::Control *holder = nullptr;
    const QWidget *holderWidget = nullptr;
    for (const ui::Control *c : w.form().controls()) {
        const QWidget *cw = w.widgetOf(*c);
        if (!focus || !cw || !(cw == focus || cw->isAncestorOf(focus))) continue;
        if (holderWidget && !holderWidget->isAncestorOf(cw)) continue;
        holder = c;
        holderWidget = cw;
    }
    return holder;
}

} // namespace testing_support
