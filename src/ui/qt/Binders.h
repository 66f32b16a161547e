#pragma once
// One binder per control kind: it makes the kind's widget and binds it to the model.
// A window's widgets are made from its control list through this table alone.
#include <QKeyEvent>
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
// upper-case character codes; the keypad's digits, minus and decimal key have codes
// of their own); 0 for keys without one.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int keyCodeOf(const QKeyEvent &event);
// The key character of a key press: Ctrl with a letter gives its control character
// (Ctrl+C 3, Ctrl+V 22) on every platform, other keys their Latin-1 text; -1 when
// the key types nothing.
int keyCharOf(const QKeyEvent &event);
// The shift state of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int shiftOf(Qt::KeyboardModifiers modifiers);
// The mouse button (1 left, 2 right, 4 middle), or the buttons held.
int mouseButtonOf(Qt::MouseButtons buttons);

} // namespace ui::qt
