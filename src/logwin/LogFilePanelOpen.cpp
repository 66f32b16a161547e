// Opening a project file is the project engine's; the window shows the bar, the
// captions and the file information it asks for.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/KeptImage.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/ProjectViews.h"
#include "project/DatasetImport.h"
#include "project/ProjectDocument.h"
#include "project/ProjectOpen.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"

namespace logwin {

project::OpenHooks LogFilePanel::openHooks() {
    project::OpenHooks hooks;
    hooks.unsavedCheck = [this] { return Check_If_Unsaved_File(); };
    hooks.progressShown = [this] {
        log_.ProgressBar1.setWidth(log_.form().width() - 400);
        log_.ProgressBar1.setVisible(true);
        ui::mainDisplays().showProgressBar(300);
        log_.showProgress(0);
    };
    hooks.progress = [this](int value) { log_.showProgress(value); };
    hooks.readProgress = [this](int value) { log_.setProgress(value); };
    hooks.progressHidden = [this] { log_.hideProgress(); };
    hooks.fileInfoShown = [this] { showInfoFrame(File_Info_Frame); };
    hooks.named = [this](const QString &path) { Update_Current_Dir(path); };
    hooks.caption = [this](const QString &caption) { log_.form().setCaption(caption); };
    hooks.loadDefaultLayout = [] { loadDefaultLayout(); };
    hooks.saveSettings = [this] { saveSettingsAsked(); };
    log_.rowCalculation(hooks);
    return hooks;
}

bool LogFilePanel::open(const QString &path, project::OpenFrom from, core::FileScope scope) {
    project::OpenHooks hooks = openHooks();
    // File > Open asked before its dialog: one question per open.
    if (from == project::OpenFrom::OpenCommand) hooks.unsavedCheck = {};
    if (from == project::OpenFrom::FileList)
        hooks.listOpening = [this] {
            core::ErrorScope es("File1 dblclick");
            if (log_.Views_chk[5].checked()) es.step([&] { showInfoFrame(File_Info_Frame); });
            es.step([&] { File1.setHeight(2040); });
        };
    return project::document().open({path, from, Default_file_mode, scope}, hooks);
}

bool LogFilePanel::Open_File(const QString &path, core::FileScope scope) {
    return open(path, project::OpenFrom::Other, scope);
}

// Cutting the opened project's text as an open does, with the window's default layout.
void LogFilePanel::KV_Info_Data_File_Test() {
    project::document().cutText(Default_file_mode, openHooks());
}

// The import of the settings stored in the open project: the project engine reads, asks
// and loads them.
void LogFilePanel::cmd_Export_Log_vbc_settings_Click() {
    // Settings taken from the open log are no file's to save back without a name.
    if (project::importDatasetSettings(project::document().log())) image::setSettingsFile({});
}

} // namespace logwin
