/*
 * Hands project-file requests straight to the log window's file part, with the scope or path
 * unchanged. Nothing is stored here, and no method returns a result, so a caller cannot tell from
 * the call whether the file was opened or saved.
 */
#include "app/ProjectFilePortLinks.h"

#include "app/LinkedWindows.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"

namespace app {

void ProjectFilePortLinks::openProject(core::FileScope scope) {
    logWindow().files().Log_File_Open_Click(scope);
}
void ProjectFilePortLinks::saveProject(core::FileScope scope) {
    logWindow().files().Log_File_Save_Click(scope);
}
void ProjectFilePortLinks::saveProjectAs(core::FileScope scope) {
    logWindow().files().Log_File_Save_As_Click(scope);
}
void ProjectFilePortLinks::openProjectFile(const QString &path) {
    logWindow().files().Open_File(path);
}

void ProjectFilePortLinks::saveSettingsAsked() {
    logWindow().files().saveSettingsAsked();
}

} // namespace app
