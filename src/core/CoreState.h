#pragma once
// Process-wide state of the application core.
#include <QString>
#include <array>
#include <cstdint>

namespace core {

struct CoreState {
    // Flags (the program's booleans are held as bool here; -1/0 only where stored).
    bool Starting_up = false;
    bool Exiting = false;
    bool Debug_mode = false;
    bool Update_All_running = false;
    bool Engine_tuning_only = false;
    bool Undo_suppress = false;
    bool Settings_valid = false;
};

} // namespace core
