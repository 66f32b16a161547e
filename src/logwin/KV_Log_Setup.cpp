/*
 * Connects the log-settings window to the project document: the read calls make the document load
 * its tables from the section texts, and the show calls draw those tables on the controls. Reading
 * draws nothing here itself; the show calls are subscribed to the document's notices in the class.
 * Each show call holds a ControlsBusy while it sets controls, so that the handlers take the fill
 * for no user's edit.
 */
#include "logwin/KV_Log_Setup.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/Image.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "project/ProjectOpen.h"
#include "project/ReadableReport.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

void KV_Log_Setup::Update_All_Log_Setting_Variables() {
    project::document().buildSectionTexts(project::updateReadableReport());
}

void KV_Log_Setup::Read_Log_Sens_Def() {
    // The bar is the log window's; reading sections never creates that window.
    project::document().loadSensorDefinitions(project::readerNotice(), [](int nextLine) {
        if (loadedLogWindow()) logWindow().setProgress(20 + 20 * nextLine / 130);
    });
}

void KV_Log_Setup::showSensorDefinitions() {
    core::ErrorScope es("Read Log sens def");
    ControlsBusy busy;
    // Lists come before choices, because a choice is a position in the list it is set on.
    es.step([&] { Update_KV_Log_Setup_controls(); });
    // The lists filled again keep each channel's choice.
    es.step([&] { showSensorChoices(); });
}

void KV_Log_Setup::Read_Log_Settings() {
    // A log opened for comparison brings its rows and sensors; the view stays the user's.
    project::document().loadSettings(project::readerWarning());
}

void KV_Log_Setup::showProjectSettings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    es.step([&] { showSettingsChoices(); });
    // Rows must be drawn before the positions are worked out, since the layout counts a row as
    // shown when its label is visible.
    es.step([&] { Show_Log_Row_Def(); });
    es.step([&] { logWindow().selector().Calc_Select_Signal_Control_Positions(); });
    es.step([&] { Calc_Log_Setup_Control_Positions(); });
}

void KV_Log_Setup::showFileChoices() {
    core::ErrorScope es(QString{});
    ControlsBusy busy;
    es.step([&] {
        check_AutoSave.setValue(
            static_cast<int>(core::numberValue(project::document().log().Log_Settings_Tab[13][2])));
    });
}

void loadDefaultLayout() {
    project::document().takeStandAloneChannels();
}

void KV_Log_Setup::get_log_file_setting(const QString &text, const QString &key, QString &setting,
                                        QString &data, int n, int d) {
    core::ErrorScope es("Get log file settings");
    es.step([&] { logging::get_log_file_setting(text, key, setting, data, n, d, project::readerWarning()); });
}

void KV_Log_Setup::Load_All_Default_Log_Settings() {
    Load_StandAlone_Default_Signal_Names();
}

void KV_Log_Setup::Load_StandAlone_Default_Signal_Names() {
    project::document().takeStandAloneChannels();
}

} // namespace logwin
