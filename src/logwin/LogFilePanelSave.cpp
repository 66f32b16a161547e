// Writing the current project: the window names the file and shows the name; the
// project's document writes it, replacing any earlier file only once the new one is complete.
#include <QFileInfo>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/FileNames.h"
#include "core/ProjectFileFormat.h"
#include "image/KeptImage.h"
#include "image/SettingsSource.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/BaseMaps.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

void LogFilePanel::Save_File(const QString &givenPath, core::FileScope scope) {
    auto &doc = project::document();
    const auto &log = doc.log();
    if (logging::logView().Compare_mode) {
        core::messages().show(QStringLiteral("Can not save because two files are open in compare mode."));
        return;
    }
    // Only the name can hold a "/" that is not a folder separator.
    const QString path =
        givenPath.isEmpty() ? QString()
        : core::hasFolder(givenPath)
            ? core::joinPath(core::folderPart(givenPath), core::validFileName(core::fileNamePart(givenPath)))
            : core::validFileName(givenPath);
    if (path.isEmpty()) return;

    // Failures before the write do not stop the save; they are logged only when the
    // write itself succeeds.
    core::ErrorScope es("");
    // A base map stays a template: written over on the user's word, it is not named the
    // project, whose first save still asks for a name.
    const bool baseMap = project::isBaseMap(path);
    // The settings alone are no file of the log's rows: the log keeps its name and folder,
    // where its saves and a recording's next part go, its caption and its place in the list.
    const bool settingsOnly = scope == core::FileScope::SettingsOnly;
    const bool namesLog = !settingsOnly || log.session.Log_rows == 0;
    const bool renames = !Default_file_mode && !baseMap && namesLog;
    const QString nameBefore = log.Current_file_name, folderBefore = log.Log_save_folder,
                  browsedBefore = core::state().Log_folder;
    if (renames) es.step([&] { Update_Current_Dir(path); });
    const platform::SaveResult saved = doc.saveProject(
        path, settingsOnly, es, baseMap ? project::SaveTarget::Template : project::SaveTarget::Project);
    if (saved != platform::SaveResult::Saved) {
        // A file that was not written names nothing: the log keeps its name and folder.
        if (renames) es.step([&] { takeBackName(nameBefore, folderBefore, browsedBefore); });
        core::messages().show(core::saveFailureText(saved), platform::Buttons::Ok, platform::Icon::Critical);
        return;
    }
    // The settings are in the file the log is named; this window's caption follows the name.
    if (renames) image::settingsSource().setName(log.Current_file_name, es);
    if (!Default_file_mode && !baseMap && !namesLog) {
        image::setSettingsOnlyFile(QFileInfo(path).absoluteFilePath());
        image::settingsSource().setName(core::fileNamePart(path), es);
    } else if (!Default_file_mode && !baseMap) {
        image::setSettingsFile(QFileInfo(path).absoluteFilePath());
    }
    if (es.failed()) core::debugLog().write("Error in Save File" + es.lastDescription());
}

bool LogFilePanel::Check_If_Unsaved_File(platform::Buttons buttons) {
    const auto &log = project::document().log();
    // The throttle calibration's save step goes on without questions.
    if (!log.Unsaved_Log_File || !log.First_Important_Log_File_Change || logging::logView().Compare_mode ||
        logging::logView().TPS_calibrating == 3)
        return true;
    const platform::Answer a = core::messages().show(
        "Do you want to save current project file: " + log.Current_file_name + "?", buttons);
    if (a != platform::Answer::Yes) return a == platform::Answer::No;
    // A Save As cancelled or failed keeps the log, and the command stops.
    Log_File_Save_Click();
    return !log.Unsaved_Log_File;
}

} // namespace logwin
