#pragma once
// The log setup as the windows beside it change it. The tables are changed through the
// document, whose events the loaded windows draw (a setup window that is loaded later
// takes the tables at its load), so no caller loads or draws a window to run a rule.
namespace logwin {

// A sensor choice made by code as a user's choice would be (LOG READ, the throttle
// calibration): the log calculated again with it; the main and tuning windows follow the
// document's event for an input's sensor.
// False when the channel's list lacks the sensor.
bool chooseLogSensor(int channel, int sensor);

} // namespace logwin
