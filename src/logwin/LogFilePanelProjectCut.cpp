// Cutting an opened project's text into the section texts and the log rows: the
// project reader does it; the window loads the default layout and warns in debug mode.
#include "core/Context.h"
#include "core/CoreState.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectReader.h"

namespace logwin {
using namespace logging;

void LogFilePanel::KV_Info_Data_File_Test() {
    project::SectionHooks hooks;
    hooks.loadDefaultLayout = [] { loadDefaultLayout(); };
    hooks.unclosedBlock = [](const QString &message) {
        if (core::state().Debug_mode) core::messages().show(message);
    };
    rowsCutShort_.reset();
    hooks.rowsCutShort = [this](int rows) { rowsCutShort_ = rows; };
    sensDefInFile_ = project::ProjectReader(logging::state()).cutSections(Default_file_mode, hooks);
}

} // namespace logwin
