#pragma once
// The running program's windows and views, with the shorthand for a window.
#include "ui/EnvState.h"
#include "ui/FormRegistry.h"
#include "ui/ViewHost.h"

namespace ui {

inline FormRegistry &forms() {
    return *env().forms;
}

// Shorthand for a window: the form is created (hidden, loaded) on first use.
template <class F> F &form() {
    return forms().get<F>();
}

} // namespace ui
