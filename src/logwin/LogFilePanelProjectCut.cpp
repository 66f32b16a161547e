// Cutting the opened project's text as an open does, with the window's default layout.
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "project/ProjectDocument.h"
#include "project/ProjectOpen.h"

namespace logwin {

void LogFilePanel::KV_Info_Data_File_Test() {
    project::document().cutText(Default_file_mode, openHooks());
}

} // namespace logwin
