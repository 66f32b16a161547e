#include "logging/SensorDirection.h"

#include "logging/SensorConversion.h"

namespace logging {

bool sensorFalling(int sensor) {
    const auto atZero = core::Forward_Log_Sensor_Calc(sensor, 0.0);
    const auto atTop = core::Forward_Log_Sensor_Calc(sensor, 32767.0);
    return atZero && atTop && *atZero > *atTop;
}

bool slotFalling(int slot) {
    // sensorOfSlot answers -1 for RPM and any slot without a mapping, never reading past an_sel.
    return sensorFalling(core::sensorOfSlot(slot));
}

} // namespace logging
