#pragma once
// A fill of the log windows' controls: the flag is down for its duration, so their
// handlers store and mark nothing, and up once the outermost fill ends, whatever it was
// before: a fill inside another leaves it down for the rest of the outer one.
#include "core/Edit.h"

namespace logwin {

class ControlsBusy {
public:
    ControlsBusy();
    ~ControlsBusy();
    ControlsBusy(const ControlsBusy &) = delete;
    ControlsBusy &operator=(const ControlsBusy &) = delete;

    // The controls take edits from now on (the log window's load, a fresh log).
    static void takeEdits();
};

// The controls take edits: a change of one now is the user's.
bool controlsReady();
// What a change of a control now is, for the document's operations.
core::Edit controlsEdit();

} // namespace logwin
