#pragma once
// The sensor editor ("Sensor viewer"). The two conversions live in core/SensorConversion;
// the reverse one shows or hides this window's linear frame by the kind it used.
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"

namespace logwin {

class KV_Sensor_Editor : public ui::Form {
public:
    KV_Sensor_Editor();

    // Gain and offset controls of a linear sensor.
    UI_CONTROL(ui::Frame, frame_Linear, .at(120, 120, 3600, 1455).caption("Linear control"));
    // The sensor definitions to view: "< Not used >", then definition k at entry k + 1.
    UI_CONTROL(ui::ComboBox, View_Log_Sensor_Combo, .at(3840, 120, 2040, 315));
};

} // namespace logwin
