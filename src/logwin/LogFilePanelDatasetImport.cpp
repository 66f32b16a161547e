// The log window's import of the settings stored in the open project: the project
// engine reads, asks and loads them.
#include "image/KeptImage.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "project/DatasetImport.h"
#include "project/ProjectDocument.h"

namespace logwin {

void LogFilePanel::cmd_Export_Log_vbc_settings_Click() {
    // Settings taken from the open log are no file's to save back without a name.
    if (project::importDatasetSettings(project::document().log())) image::setSettingsFile({});
}

} // namespace logwin
