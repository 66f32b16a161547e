#include "logging/SensorDirection.h"

#include "logging/SensorConversion.h"

namespace logging {

bool sensorFalling(const LogState &log, int sensor) {
    const auto atZero = logging::Forward_Log_Sensor_Calc(log, sensor, 0.0);
    const auto atTop = logging::Forward_Log_Sensor_Calc(log, sensor, 32767.0);
    return atZero && atTop && *atZero > *atTop;
}

bool slotFalling(const LogState &log, int slot) {
    // sensorOfSlot answers -1 for RPM and any slot without a mapping, never reading past an_sel.
    return sensorFalling(log, logging::sensorOfSlot(log, slot));
}

} // namespace logging
