#pragma once
// Window-level shortcuts: a key combination pressed anywhere in a window runs the
// menu item that carries it, also when the item or its menu is hidden.
#include <QKeySequence>

namespace ui {

class Form;

// Clicks the enabled menu item of `form` whose shortcut is `keys`; false when none.
bool fireShortcut(Form &form, const QKeySequence &keys);

} // namespace ui
