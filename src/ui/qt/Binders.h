#pragma once
// One binder per control kind: it makes the kind's widget and binds it to the model.
// A window's widgets are made from its control list through this table alone.
#include <QWidget>

#include "ui/qt/BindSet.h"

namespace ui::qt {

// The widget for `model`, bound through `set`, with `parent` as its parent; null for
// controls without a widget of their own (timers, menu entries).
QWidget *bindControl(Control &model, QWidget *parent, BindSet &set);
// True when the control's kind has a binder (or is drawn without a widget of its own:
// menu entries by the window's menu bar, timers not at all).
bool hasBinder(Control &model);
bool drawnWithoutWidget(const Control &model);

// Key codes of the window system for Qt keys (letters and digits are their
// upper-case character codes); 0 for keys without one.
int keyCodeOf(int qtKey);

} // namespace ui::qt
