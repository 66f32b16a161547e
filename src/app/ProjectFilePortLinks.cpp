#include "app/ProjectFilePortLinks.h"

#include "app/LinkedWindows.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"

namespace app {

void ProjectFilePortLinks::openProject() {
    logWindow().files().Log_File_Open_Click();
}
void ProjectFilePortLinks::saveProject() {
    logWindow().files().Log_File_Save_Click();
}
void ProjectFilePortLinks::saveProjectAs() {
    logWindow().files().Log_File_Save_As_Click();
}
void ProjectFilePortLinks::openProjectFile(const QString &path) {
    logWindow().files().Open_File(path);
}

void ProjectFilePortLinks::saveSettingsAsked() {
    logWindow().files().saveSettingsAsked();
}

} // namespace app
