/*
 * Forwards each call to the log form or the log setup form, obtained through core::form, so that
 * callers need neither form's header; it keeps no state of its own.
 */
#include "logging/ProjectHandOff.h"

#include "core/App.h"
#include "logging/KV_Log.h"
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

void readLogRows() {
    core::form<KV_Log>().KV_Log_Data_Read();
}
void clearDataArrays() {
    core::form<KV_Log>().Clear_Data_Arrays();
}

} // namespace logging::handoff
