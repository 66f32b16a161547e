#include "logwin/KV_Sensor_Editor.h"

namespace logging {

KV_Sensor_Editor::KV_Sensor_Editor() : ui::Form("KV_Sensor_Editor") {
    frame_Linear.setCaption("Linear control");
    add(frame_Linear);
}

} // namespace logging
