#pragma once
// The whole-log pass after the row conversion: smoothed engine speed, vehicle
// speed, acceleration, power, torque and injector duty from the car data.
#include "logging/LogTable.h"
#include "logging/PowerParameters.h"
#include "logging/SignalChannels.h"

namespace logging {

struct PowerPass {
    PowerParameters power;
    SignalChannels columns;
    double dutyGain = 0;         // gain of the duty channel's sensor
    bool compareLog = false;     // the comparison log keeps other decimals
    bool semiSequential = false; // duty counts two injections per cycle
};

// Works on data rows 1..rows of `t`.
void calculatePowerData(const PowerPass &pass, LogTable &t, int rows);

} // namespace logging
