// The main window's menu commands: the project-file commands of the log window, the
// online and recording toggles, the windows the menus show, the manual, the web page,
// and the file-type association.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/FileAssociation.h"
#include "core/HelpLinks.h"
#include "link/StreamState.h"
#include "mainwin/KV_Help.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainState.h"
#include "ui/OnlinePort.h"
#include "ui/ProjectFilePort.h"
#include "ui/WindowPort.h"

namespace mainwin {
namespace {

// A failing settings-only command ends there; the menus stay usable.
void settingsOnly(void (ui::ProjectFilePort::*command)(core::FileScope)) {
    // Taking a member pointer lets the open, save and save-as commands share this one path. The
    // port is looked up inside the step, so a failure to reach it is handled like a failure of the
    // command itself.
    core::ErrorScope es(QString{});
    es.step([&] { (ui::projectFilePort().*command)(core::FileScope::SettingsOnly); });
}

// The window is fetched inside the step as well as shown there, so a failure while it is being
// made or found stays within the scope.
void showWindow(ui::OtherWindow which) {
    core::ErrorScope es(QString{});
    es.step([&] { ui::windowPort().otherWindow(which).show(); });
}

} // namespace

MainMenus::MainMenus(MainShell &main) : ui::FormPart(main.form()), main_(main) {}

// No ErrorScope is opened for the two whole-project commands, so a failure raised by the port
// leaves this handler and reaches its caller.
void MainMenus::mnu_OpenProject_Click() {
    ui::projectFilePort().openProject(core::FileScope::Project);
}

void MainMenus::mnu_Save_As_Project_Click() {
    ui::projectFilePort().saveProjectAs(core::FileScope::Project);
}

void MainMenus::File_open_Click() {
    settingsOnly(&ui::ProjectFilePort::openProject);
}

void MainMenus::File_save_Click() {
    settingsOnly(&ui::ProjectFilePort::saveProject);
}

void MainMenus::File_save_as_Click() {
    settingsOnly(&ui::ProjectFilePort::saveProjectAs);
}

void MainMenus::Direct_startlog_Click() {
    // The direction is chosen from the stream state at the moment of the click. The menu keeps no
    // flag of its own that could drift from the connection.
    if (boxlink::streamState().Box_Online)
        ui::onlinePort().stopOnline();
    else
        ui::onlinePort().startOnline();
}

void MainMenus::mnu_Start_Recording_Click() {
    const auto &stream = boxlink::streamState();
    // This test comes before the recording flag is read for the toggle, so a click while offline
    // shows the message and changes nothing, even if the recording flag is still set.
    if (!stream.Box_Online) {
        core::messages().show(QStringLiteral("You are not ONLINE, so recording can not start"));
        return;
    }
    // The request is the opposite of the present state: a click while recording asks for false,
    // the next one for true.
    ui::onlinePort().setRecording(!stream.Box_Online_Recording);
}

void MainMenus::log_window_Click() {
    core::ErrorScope es(QString{});
    // The window is shown before its stored size is applied, and shown once more at the end. Keep
    // this order, since the last call is the one that decides what lies in front.
    es.step([] { ui::windowPort().otherWindow(ui::OtherWindow::Log).show(); });
    es.step([] { ui::windowPort().applyLogWindowStoredSize(); });
    // Showing an open window brings it to the front.
    es.step([] { ui::windowPort().otherWindow(ui::OtherWindow::Log).show(); });
}

void MainMenus::Ocilloscope_Click() {
    // The one reference serves both calls, so the window that is shown is also the one that is
    // maximized. There is no ErrorScope here, so a failure goes on to the caller.
    ui::Form &w = ui::windowPort().otherWindow(ui::OtherWindow::HighSpeedLog);
    w.show();
    w.setWindowState(ui::WindowState::Maximized);
}

void MainMenus::Setting_Summary_Click() {
    showWindow(ui::OtherWindow::SettingSummary);
}

void MainMenus::Crank_view_Click() {
    showWindow(ui::OtherWindow::CrankView);
}

void MainMenus::Debug_View_Click() {
    showWindow(ui::OtherWindow::Debug);
}

void MainMenus::Settings_Config_Click() {
    core::ErrorScope es(QString{});
    es.step([] { ui::windowPort().showTuningSettings(); });
}

void MainMenus::Settings_prefs_Click() {
    showWindow(ui::OtherWindow::PcSettings);
}

void MainMenus::Log_Preferenses_Click() {
    showWindow(ui::OtherWindow::LogSetup);
}

void MainMenus::Sensor_Settings_Click() {
    showWindow(ui::OtherWindow::SensorEditor);
}

void MainMenus::Car_settings_mnu_Click() {
    showWindow(ui::OtherWindow::CarSettings);
}

void MainMenus::Help_wwwlink_Click() {
    // The address is read from the main state at each click, so a changed text takes effect
    // without rebuilding the menu.
    core::openWebPage(mainState().Web_link_text);
}

void MainMenus::Help_Kestrin_Click() {
    core::openManual();
}

void MainMenus::Help_About_Click() {
    showAboutBox();
}

void MainMenus::Associate_file_mnu_Click() {
    // This very program starts with the file; it holds no icon the desktop could show.
    const QString program = core::folders().programFile();
    // The quotes around the program path keep it one argument when a folder name contains a space.
    // The %1 after it is where the desktop puts the path of the opened file.
    core::Associate_file_type(QStringLiteral("Velmora File"), '"' + program + QStringLiteral("\" %1"),
                              QStringLiteral("vpj"), QString{}, QString{});
}

} // namespace mainwin
