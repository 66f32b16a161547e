#include "logging/SensorDirection.h"

#include "logging/SensorConversion.h"

namespace logging {

bool sensorFalling(int sensor) {
    const auto atZero = logging::Forward_Log_Sensor_Calc(sensor, 0.0);
    const auto atTop = logging::Forward_Log_Sensor_Calc(sensor, 32767.0);
    return atZero && atTop && *atZero > *atTop;
}

bool slotFalling(int slot) {
    // sensorOfSlot answers -1 for RPM and any slot without a mapping, never reading past an_sel.
    return sensorFalling(logging::sensorOfSlot(slot));
}

} // namespace logging
