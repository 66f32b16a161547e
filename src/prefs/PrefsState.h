#pragma once
// The PC-settings window's own process-wide state, owned by the application context.
#include <cstdint>

#include "core/Installed.h"

namespace prefs {

struct PrefsState {
    // The stored "ManualUSBDetect" choice as last read or clicked (0 or 1; 2 greys the box).
    int16_t Manual_USB_detect = 0;
};

inline PrefsState &prefsState() {
    return core::Installed<PrefsState>::get();
}

} // namespace prefs
