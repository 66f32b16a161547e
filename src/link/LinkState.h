#pragma once
// Process-wide state of the box link.
#include <QString>

namespace boxlink {

struct LinkState {
    bool Box_Online = false;
    bool Box_Online_Recording = false;
    bool Using_Comm1_for_Logging = false;
    bool Logging_busy = false;
};

} // namespace boxlink
