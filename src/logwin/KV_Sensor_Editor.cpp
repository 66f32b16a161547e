#include "logwin/KV_Sensor_Editor.h"

namespace logwin {

KV_Sensor_Editor::KV_Sensor_Editor() : ui::Form("KV_Sensor_Editor") {
    buildControls();
    setWidth(6000);
    setHeight(4000);
}

} // namespace logwin
