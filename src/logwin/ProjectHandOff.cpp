/*
 * Passes each call straight on to the log setup form or the log window, so callers need to include
 * neither class; it keeps no state and catches no failure itself.
 */
#include "logwin/ProjectHandOff.h"

#include "logwin/KV_Log_Setup.h"
#include "logwin/LogShell.h"
#include "ui/Env.h"

namespace logwin::handoff {
using namespace logging;

void rebuildSectionTexts() {
    ui::form<KV_Log_Setup>().Update_All_Log_Setting_Variables();
}
void loadDefaultLayout() {
    ui::form<KV_Log_Setup>().Load_All_Default_Log_Settings();
}
void readSensorDefinitions() {
    ui::form<KV_Log_Setup>().Read_Log_Sens_Def();
}
void readLogSettings() {
    ui::form<KV_Log_Setup>().Read_Log_Settings();
}

void readLogRows() {
    logWindow().KV_Log_Data_Read();
}
void clearDataArrays() {
    logWindow().Clear_Data_Arrays();
}

} // namespace logwin::handoff
