#pragma once
// A fill of the log-setting controls: the flag is down for its duration, so their
// handlers store and mark nothing, and up afterwards whatever it was before.
namespace logwin {

class ControlsBusy {
public:
    ControlsBusy();
    ~ControlsBusy();
    ControlsBusy(const ControlsBusy &) = delete;
    ControlsBusy &operator=(const ControlsBusy &) = delete;
};

} // namespace logwin
