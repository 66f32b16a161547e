#pragma once
// The log setup as the windows beside it change it. The tables are changed through the
// document, whose events the loaded windows draw (a setup window that is loaded later
// takes the tables at its load), so no caller loads or draws a window to run a rule.
#include "core/Edit.h"

namespace logwin {

// A sensor choice made by code (LOG READ, the throttle calibration): a user's calculates
// the log again with it, and the main and tuning windows follow the document's event for
// an input's sensor; a fill only stores it.
// False when the channel's list lacks the sensor.
bool chooseLogSensor(int channel, int sensor, core::Edit edit);

} // namespace logwin
