#pragma once
// The cell editor's key rule: one released key, by its virtual-key code, applied to
// the text of the cell being edited. The decimal separator typed is always stored as
// ","; val_chk and Comma_val read it.
#include <QString>

namespace core {

// The keys the rule acts on: digits 48..57 and keypad digits 96..105, Backspace 8,
// Delete 46, minus 109/189, keypad decimal, comma and full stop 110/188/190.
bool isKeyEditKey(int key);

// Applies `key` to `text` and returns the new text. While `replace` is set the next
// digit replaces the text; a digit, Backspace or minus clears it, Delete and the
// decimal keys leave it. Other keys change nothing.
QString KeyEdit(int key, QString &text, bool &replace);

} // namespace core
