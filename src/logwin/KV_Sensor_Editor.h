#pragma once
// The sensor editor ("Sensor viewer"). The two conversions live in core/SensorConversion;
// the reverse one shows or hides this window's linear frame by the kind it used.
#include "ui/Form.h"
#include "ui/Simple.h"

namespace logwin {

class KV_Sensor_Editor : public ui::Form {
public:
    KV_Sensor_Editor();

    // Gain and offset controls of a linear sensor.
    UI_CONTROL(ui::Frame, frame_Linear, .at(120, 120, 3600, 1455).caption("Linear control"));
};

} // namespace logwin
