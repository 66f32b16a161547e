// The log window's import of the settings stored in the open project: the project
// engine reads, asks and loads them.
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "project/DatasetImport.h"

namespace logwin {

void LogFilePanel::cmd_Export_Log_vbc_settings_Click() {
    project::importDatasetSettings(logging::state());
}

} // namespace logwin
