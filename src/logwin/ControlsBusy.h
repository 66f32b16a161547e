#pragma once
// A fill of the log-setting controls: the flag is down for its duration, so their
// handlers store and mark nothing, and up once the outermost fill ends, whatever it was
// before: a fill inside another leaves it down for the rest of the outer one.
namespace logwin {

class ControlsBusy {
public:
    ControlsBusy();
    ~ControlsBusy();
    ControlsBusy(const ControlsBusy &) = delete;
    ControlsBusy &operator=(const ControlsBusy &) = delete;
};

} // namespace logwin
