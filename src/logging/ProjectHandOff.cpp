// The log engine's row reader is not here yet: until it is, the rows stay unread.
#include "logging/ProjectHandOff.h"

#include "core/App.h"
#include "logging/KV_Log_Setup.h"

namespace logging::handoff {

void rebuildSectionTexts() {
    core::form<KV_Log_Setup>().Update_All_Log_Setting_Variables();
}
void loadDefaultLayout() {
    core::form<KV_Log_Setup>().Load_All_Default_Log_Settings();
}
void readSensorDefinitions() {
    core::form<KV_Log_Setup>().Read_Log_Sens_Def();
}
void readLogSettings() {
    core::form<KV_Log_Setup>().Read_Log_Settings();
}

void readLogRows() {}
void clearDataArrays() {}

} // namespace logging::handoff
