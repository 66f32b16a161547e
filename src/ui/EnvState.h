#pragma once
// What the control models take from the running program: the windows and the view
// host that draws them (none in tests). The windows and the registry reach it here;
// other files through ui/Env.h.
#include <QString>

#include "core/Installed.h"

namespace ui {

class Form;
class FormRegistry;
class ViewHost;

struct Env {
    FormRegistry *forms = nullptr;
    ViewHost *views = nullptr;
    // The text of the last copy in a grid, which a paste in any grid takes.
    QString Grid_copy_text;
    // Cell editing shared by every grid: the next digit typed replaces the cell's
    // text (set on entering a cell).
    bool KeyEdit_replace = false;
};

inline bool hasEnv() {
    return core::Installed<Env>::exists();
}
inline Env &env() {
    return core::Installed<Env>::get();
}
inline ViewHost *views() {
    return hasEnv() ? env().views : nullptr;
}
// Whether the program's windows are closing `form` while a handler still runs.
bool closingWindow(const Form &form);

} // namespace ui
