#pragma once
// The core layer's process-wide state: the seams, the debug log and the core state.
// The application context installs them; every layer above reaches them here.
// The core state is only declared: a file that uses its fields includes core/CoreState.h.
#include "core/DebugLog.h"
#include "core/Installed.h"
#include "platform/Platform.h"

namespace core {

struct CoreState;

inline bool installed() {
    return Installed<CoreState>::exists();
}
inline CoreState &state() {
    return Installed<CoreState>::get();
}
inline DebugLog &debugLog() {
    return Installed<DebugLog>::get();
}
inline bool hasDebugLog() {
    return Installed<DebugLog>::exists();
}
inline platform::Platform &platform() {
    return Installed<platform::Platform>::get();
}
inline platform::MessageBoxes &messages() {
    return *platform().messages;
}
inline platform::Clock &clock() {
    return *platform().clock;
}
inline platform::Folders &folders() {
    return *platform().folders;
}

} // namespace core
