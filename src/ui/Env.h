#pragma once
// What the control models take from the running program: the windows and the view
// host that draws them (none in tests).
#include <QString>

#include "core/Installed.h"
#include "ui/FormRegistry.h"
#include "ui/ViewHost.h"

namespace ui {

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
inline FormRegistry &forms() {
    return *env().forms;
}
inline ViewHost *views() {
    return hasEnv() ? env().views : nullptr;
}

// Shorthand for a window: the form is created (hidden, loaded) on first use.
template <class F> F &form() {
    return forms().get<F>();
}

} // namespace ui
