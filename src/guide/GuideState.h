#pragma once
// The guide's process-wide state, owned by the application context.
#include <cstdint>

#include "core/Installed.h"

namespace guide {

struct GuideState {
    // -1 while the setup guide is the active window, 0 otherwise; written only by the guide.
    int16_t AutoSetup_active = 0;
};

inline GuideState &state() {
    return core::Installed<GuideState>::get();
}

} // namespace guide
