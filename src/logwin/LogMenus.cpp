// The log window's own menu commands: those that only show another window, the open of
// a project's tuning alone, the file window's frames and the redraw.
#include "logwin/LogMenus.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/FileScope.h"
#include "logging/LogState.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"
#include "project/ReadableReport.h"
#include "ui/Env.h"
#include "ui/WindowPort.h"

namespace logwin {

// Takes the same open path as File > Open, with the scope narrowed to SettingsOnly, so a change to
// Log_File_Open_Click affects both entries.
void LogMenus::Log_File_Open_OnlySettings_mnu_Click() {
    core::ErrorScope es(QString{});
    es.step([&] { log_.files().Log_File_Open_Click(core::FileScope::SettingsOnly); });
}

void LogMenus::showGaugeWindow() {
    core::ErrorScope es(QString{});
    es.step([] { ui::form<Display>().show(); });
}

// The main window is reached through the window port, whereas this namespace's own windows are
// fetched by type with ui::form.
void LogMenus::Log_View_Main_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::windowPort().showMainWindow(); });
}

void LogMenus::View_open_file_window_Click() {
    // Each frame flips from its own state, not to a common one. With frame_File shown and
    // File_Info_Frame hidden, one click hides the first and shows the second. File_Info_Frame can
    // get out of step because opening a project shows it on its own.
    for (ui::Frame *f :
         {&log_.files().frame_File, &log_.files().File_Info_Frame, &log_.files().File_Info_Frame_tmp})
        f->setVisible(!f->visible());
}

void LogMenus::System_settings_Click() {
    auto &log = project::document().log();
    // Leaves before the report is rebuilt, so a log without read settings does not touch the
    // viewer.
    if (log.texts.Readable_settings_read.isEmpty()) {
        core::messages().show(QStringLiteral("No system settings detected in file"), platform::Buttons::Ok,
                              platform::Icon::Information);
        return;
    }
    // The report is the engine's: an open viewer shows it too, a closed one stays closed.
    project::updateReadableReport();
    showSavedReport();
    // log is a reference to the document's own log, so the text is read here as it stands after
    // updateReadableReport; a copy taken at the top would miss that update.
    core::messages().show(log.texts.Readable_settings_text, platform::Buttons::Ok,
                          platform::Icon::Information);
}

void LogMenus::Redraw_Click() {
    core::ErrorScope es(QStringLiteral("Redraw click"));
    es.step([&] { log_.KV_Show_LogArray_Data(); });
}

void LogMenus::setup_log_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::form<KV_Log_Setup>().show(); });
}

void LogMenus::Car_Settings_mnu_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::form<KV_CarSettings>().show(); });
}

void LogMenus::Sensor_settings_mnu_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::form<KV_Sensor_Editor>().show(); });
}

} // namespace logwin
