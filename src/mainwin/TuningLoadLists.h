#pragma once
// The entries chosen in the tuning settings' load lists, which give the PWM maps and the
// 2nd ignition map their load. The application installs the source; without one, or
// while the tuning window is not loaded, nothing is chosen (-1).
#include <array>

#include "core/Installed.h"

namespace mainwin {

struct LoadListEntries {
    // PWM maps 1..4 (index 0..3).
    std::array<int, 4> pwm{-1, -1, -1, -1};
    int ignition2nd = -1;
};

class TuningLoadLists {
public:
    virtual ~TuningLoadLists() = default;
    virtual LoadListEntries entries() const = 0;
};

inline LoadListEntries tuningLoadListEntries() {
    return core::Installed<TuningLoadLists>::exists() ? core::Installed<TuningLoadLists>::get().entries()
                                                      : LoadListEntries{};
}

} // namespace mainwin
