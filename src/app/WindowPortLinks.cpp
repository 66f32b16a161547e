/*
 * Finds, shows and prepares windows for callers that know them only by an OtherWindow value or by
 * a port method. Windows come from ui::form or the shared helpers and are not stored here. The
 * unloading orders come from the program's window list, so this code has no order of its own to
 * keep in step.
 */
#include "app/WindowPortLinks.h"

#include "app/LinkedWindows.h"
#include "app/ProgramWindows.h"
#include "cards/frm_KalderII.h"
#include "diagnostics/KV_CrankView.h"
#include "diagnostics/KV_Debug.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/KV_AutoSetup_frm.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/Map3DWindow.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {

void WindowPortLinks::showMainWindow() {
    mainWindow().show();
}
void WindowPortLinks::showTuningSettings() {
    auto &w = ui::form<settings::KV_settings>();
    w.show();
    // Brings a minimised window back to normal size, which showing alone may not do.
    w.setWindowState(ui::WindowState::Normal);
}

// Only hands out the window; showing it is up to the caller.
ui::Form &WindowPortLinks::otherWindow(ui::OtherWindow which) {
    switch (which) {
    case ui::OtherWindow::Log:
        return logWindow();
    case ui::OtherWindow::TuningSettings:
        return ui::form<settings::KV_settings>();
    case ui::OtherWindow::PcSettings:
        return prefsWindow();
    case ui::OtherWindow::LogSetup:
        return ui::form<logwin::KV_Log_Setup>();
    case ui::OtherWindow::SensorEditor:
        return ui::form<logwin::KV_Sensor_Editor>();
    case ui::OtherWindow::SettingSummary:
        return ui::form<logwin::KV_Setting_Summary>();
    case ui::OtherWindow::CrankView:
        return ui::form<diagnostics::KV_CrankView>();
    case ui::OtherWindow::Debug:
        return ui::form<diagnostics::KV_Debug>();
    case ui::OtherWindow::CarSettings:
        return ui::form<logwin::KV_CarSettings>();
    case ui::OtherWindow::Gauges:
        return ui::form<logwin::Display>();
    case ui::OtherWindow::AutoSetup:
        return ui::form<guide::KV_AutoSetup_frm>();
    case ui::OtherWindow::HighSpeedLog:
        return ui::form<diagnostics::KV_Log_HS>();
    case ui::OtherWindow::CardConsole:
        return ui::form<cards::frm_KalderII>();
    }
    // Reached by any value without a case, so a new OtherWindow value missing above would silently
    // give the main window.
    return mainWindow();
}

void WindowPortLinks::showMap3DWindow() {
    ui::form<mainwin::Map3DWindow>().show();
}
void WindowPortLinks::setCrankView(int angle) {
    ui::form<diagnostics::KV_CrankView>().CrankView_VScroll.setValue(angle);
}

void WindowPortLinks::applyLogWindowStoredSize() {
    logWindow().Get_Default_Window_Size();
}
void WindowPortLinks::showAndHideLogWindow() {
    logwin::KV_Log &log = logWindow();
    // Comes before the first show here; the final hide leaves the window loaded but out of sight.
    log.Start_Up_Load();
    log.show();
    log.hide();
}

std::vector<std::type_index> WindowPortLinks::shutDownOrder() {
    // The app:: qualifier picks the free function; the bare name would call this method again
    // without end.
    return app::shutDownOrder();
}
std::vector<std::type_index> WindowPortLinks::exitOrder() {
    return app::exitOrder();
}

} // namespace app
