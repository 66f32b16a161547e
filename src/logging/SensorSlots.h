#pragma once
// Which box analog input (an_sel slot) a log channel carries, and the twin channel that
// follows the sensor choice of the first six inputs.
#include <optional>

#include "logging/SignalChannels.h"

namespace logging {

std::optional<int> analogSlot(const SignalChannels &family, int channel);
std::optional<int> twinChannel(const SignalChannels &family, int channel);

} // namespace logging
