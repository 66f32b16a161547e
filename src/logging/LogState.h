#pragma once
// Process-wide state of the log window and the log setup.
#include <QString>

namespace logging {

struct LogState {
    bool Compare_mode = false;
};

} // namespace logging
