#pragma once
// Whether a sensor's physical value falls as its raw reading rises (an NTC temperature
// sensor), judged at both ends of the raw range.
#include "logging/LogState.h"

namespace logging {

// True when definition `sensor` gives more at raw 0 than at raw 32767; equal values,
// no sensor (-1) and a definition that cannot convert count as not falling.
bool sensorFalling(const LogState &log, int sensor);
// The same for the sensor serving analog slot `slot`; RPM (99) has none.
bool slotFalling(const LogState &log, int slot);

} // namespace logging
