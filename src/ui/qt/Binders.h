#pragma once
// One binder per control kind: it makes the kind's widget and binds it to the model.
// A window's widgets are made from its control list through this table alone.
#include <QWidget>

#include "ui/qt/BindSet.h"

namespace ui::qt {

// The widget for `model`, bound through `set`, with `parent` as its parent; null for
// controls without a widget of their own (timers, menu entries).
QWidget *bindControl(Control &model, QWidget *parent, BindSet &set);

// Key codes of the window system for Qt keys (letters and digits are their
// upper-case character codes); 0 for keys without one.
int keyCodeOf(int qtKey);

} // namespace ui::qt
