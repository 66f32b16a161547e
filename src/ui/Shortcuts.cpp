/*
 * Searches the form's controls in list order and clicks only the first match.
 */
#include "ui/Shortcuts.h"

#include "ui/Form.h"
#include "ui/MenuItem.h"

namespace ui {

bool fireShortcut(Form &form, const QKeySequence &keys) {
    if (keys.isEmpty()) return false;
    for (Control *c : form.controls()) {
        auto *item = dynamic_cast<MenuItem *>(c);
        // A disabled match does not end the search, so a later duplicate can run.
        if (!item || item->shortcut != keys || !item->enabled()) continue;
        item->click();
        return true;
    }
    return false;
}

} // namespace ui
