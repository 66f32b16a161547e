#pragma once
// A fill of the log-setting controls: the flag is down for its duration, so their
// handlers store and mark nothing, and up afterwards whatever it was before.
#include "logging/LogState.h"

namespace logwin {

class ControlsBusy {
public:
    ControlsBusy() { logging::state().Log_controls_ready = false; }
    ~ControlsBusy() { logging::state().Log_controls_ready = true; }
    ControlsBusy(const ControlsBusy &) = delete;
    ControlsBusy &operator=(const ControlsBusy &) = delete;
};

} // namespace logwin
