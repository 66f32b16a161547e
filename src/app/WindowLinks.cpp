/*
 * Turns requests made through the port interfaces into calls on the windows that carry them out.
 * Windows are looked up through ui::form at the moment of the call, which creates them on first
 * use, so no pointers are stored and a plain request can load a window. Two queries,
 * chosenCardWriter and chosenEngineConfig, avoid that by first testing whether the window is
 * loaded. Arguments mostly pass through untouched, and methods with a result return what the
 * window or its controls report.
 */
#include "app/WindowLinks.h"

#include "app/ProgramWindows.h"
#include "app/UserPresetLoad.h"
#include "cards/frm_KalderII.h"
#include "diagnostics/KV_CrankView.h"
#include "diagnostics/KV_Debug.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "guide/KV_AutoSetup_frm.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/KV_3Dmap.h"
#include "mainwin/MainMenus.h"
#include "mainwin/Tables2DFace.h"
#include "prefs/KV_prefs.h"
#include "prefs/StoredChoices.h"
#include "settings/KV_settings.h"
#include "settings/MapOptionLists.h"
#include "ui/Env.h"

namespace app {
namespace {
// These three helpers return references to the live windows. The first call for a window also
// loads it, so calling one is not free of side effects.
mainwin::BoostProgMain &mainForm() {
    return ui::form<mainwin::BoostProgMain>();
}
prefs::KV_prefs &prefsWindow() {
    return ui::form<prefs::KV_prefs>();
}
logwin::KV_Log &logWindow() {
    return ui::form<logwin::KV_Log>();
}
} // namespace

void WindowLinks::updateAll() {
    mainForm().Update_All();
}
void WindowLinks::updateTabs() {
    mainForm().Update_Tabs();
}
void WindowLinks::showRightTabs() {
    mainForm().Show_Right_Tabs();
}
void WindowLinks::showMainWindow() {
    mainForm().show();
}
void WindowLinks::showTuningSettings() {
    auto &w = ui::form<settings::KV_settings>();
    w.show();
    // Showing alone may leave a minimised window minimised, so the state is set to normal as well.
    w.setWindowState(ui::WindowState::Normal);
}
void WindowLinks::mainScrollChange(int index) {
    mainForm().compensation().scroll_Change(index);
}
void WindowLinks::connectInfo() {
    mainForm().comm().Connect_Info_Click();
}

void WindowLinks::loadPrefs() {
    // The returned reference is dropped on purpose: reaching the window is what loads it.
    prefsWindow();
}
void WindowLinks::applyStoredInterfaceLanguageAndGuide() {
    // The prefs:: qualifier is needed here and in the two methods below. Without it the name would
    // mean this member itself, which takes no argument.
    prefs::applyStoredInterfaceLanguageAndGuide(prefsWindow());
}
void WindowLinks::applyStoredComSpeed() {
    prefs::applyStoredComSpeed(prefsWindow());
}
void WindowLinks::applyStoredManualUsbDetect() {
    prefs::applyStoredManualUsbDetect(prefsWindow());
}
void WindowLinks::loadUserPreset() {
    // Finds the free function in app, which gathers the main, settings and debug windows itself;
    // all three are therefore loaded after this call.
    Load_User_Preset();
}

// Leaves the log window loaded and hidden. Start_Up_Load runs before the window is first shown
// here, and the hide must come last or the window would stay on screen.
void WindowLinks::showAndHideLogWindow() {
    logwin::KV_Log &log = logWindow();
    log.Start_Up_Load();
    log.show();
    log.hide();
}

void WindowLinks::showStartupGuide() {
    ui::form<guide::Autoguide_startup_Dialog>().show();
}

// The caller's error scope is handed through, so the filling works under the caller's error
// handling and not a separate one.
void WindowLinks::fillTuningLists(core::ErrorScope &es) {
    settings::fillOptionLists(ui::form<settings::KV_settings>(), es);
}

std::vector<std::type_index> WindowLinks::shutDownOrder() {
    // Without app:: the call would find this member and recurse without end; the same holds for
    // exitOrder below.
    return app::shutDownOrder();
}
std::vector<std::type_index> WindowLinks::exitOrder() {
    return app::exitOrder();
}

// Runs the PC-settings window's activation handler directly, loading the window if needed but not
// showing it here.
void WindowLinks::scanPorts() {
    prefsWindow().Form_Activate();
}

void WindowLinks::setOsCaption(const QString &caption) {
    auto &label = prefsWindow().Label_OS;
    // The label passes through an empty caption first, so the text is set anew even when it equals
    // the old one.
    label.setCaption(QString());
    label.setCaption(caption);
}

QString WindowLinks::osCaption() {
    return prefsWindow().Label_OS.caption();
}

// Moves an existing choice to option d and returns true, also when d was already on. With a, c and
// d all off it returns false and leaves the window as it was, so the caller can tell that no
// interface was chosen.
bool WindowLinks::switchCardInterfaceToWriter() {
    auto &p = prefsWindow();
    if (!p.interface_option_a.value() && !p.interface_option_c.value() && !p.interface_option_d.value())
        return false;
    p.interface_option_d.setValue(true);
    return true;
}

int WindowLinks::chosenEngineConfig() {
    // A settings window not loaded yet has no choice; asking would load it.
    if (!ui::forms().loaded<settings::KV_settings>()) return -1;
    return ui::form<settings::KV_settings>().Engine_setup_combo.listIndex();
}

// One mode is shown on two windows with different wording; updating just one would leave them out
// of step. The guide window is loaded by this even if the user never opened it.
void WindowLinks::showFuelMode(const QString &mainText, const QString &guideText) {
    mainForm().fuel().Seq_Semiseq_fuel_label.setCaption(mainText);
    ui::form<guide::KV_AutoSetup_frm>().Seq_Semiseq_fuel_label.setCaption(guideText);
}
void WindowLinks::updateFuelHpLabel() {
    ui::form<guide::KV_AutoSetup_frm>().Update_Fuel_hp_label();
}
void WindowLinks::setCrankView(int angle) {
    ui::form<diagnostics::KV_CrankView>().CrankView_VScroll.setValue(angle);
}

void WindowLinks::startOnline() {
    logWindow().online().Start_ONLINE();
}
void WindowLinks::readErrorCounters() {
    mainForm().comm().EE_Read_Settings_Click();
}
bool WindowLinks::writeErrorCounters() {
    return mainForm().comm().EE_Write_Settings_Fast_Click();
}
// Label 0 stands for the whole indicator. That works as long as its visibility is changed together
// with the text box, as showErrorIndicator does.
bool WindowLinks::errorIndicatorShown() {
    return mainForm().comm().ErrCode_label[0].visible();
}
void WindowLinks::showErrorIndicator(bool shown) {
    mainForm().comm().ErrCode_label[0].setVisible(shown);
    mainForm().comm().Error_Codes_txt.setVisible(shown);
}
void WindowLinks::setErrorCodeMenuVisible(bool shown) {
    logWindow().menus().mnu_Error_code.setVisible(shown);
}
void WindowLinks::setOnlineButtonEnabled(bool on) {
    logWindow().online().cmd_ONLINE.setEnabled(on);
}
void WindowLinks::clearCurrentData() {
    logWindow().cmd_Show_Current_Data_Clear();
}
void WindowLinks::stopOnline() {
    logWindow().online().Stop_ONLINE();
}
// Runs the handler of the start or the stop button, so recording begun by other windows follows
// the same path as a click in the log window. The state is not compared first: passing true twice
// runs the start handler twice.
void WindowLinks::setRecording(bool on) {
    if (on)
        logWindow().online().cmd_Start_Recording_Click();
    else
        logWindow().online().cmd_Stop_Recording_Click();
}
void WindowLinks::setLogStreamTimers(bool on) {
    logWindow().online().setStreamTimers(on);
}
// The answer is the one Start_Logging_bin gives; nothing is retried here.
bool WindowLinks::restartLogStream() {
    return logWindow().online().Start_Logging_bin();
}
// Clicks the button that belongs to the transfer, so the button's own handling applies. A new
// BoxTransfer value needs a case here, since an unmatched one falls through the switch and does
// nothing.
void WindowLinks::runBoxTransfer(ui::BoxTransfer transfer) {
    mainwin::CommPanelFace &comm = mainForm().comm();
    switch (transfer) {
    case ui::BoxTransfer::LogRead:
        comm.Read_Logmem_bin_command_cmd.click();
        break;
    case ui::BoxTransfer::Read:
        comm.Read_bin_command_cmd.click();
        break;
    case ui::BoxTransfer::LogWrite:
        comm.Write_Logmem_bin_command_cmd.click();
        break;
    case ui::BoxTransfer::Write:
        comm.Write_bin_command_cmd.click();
        break;
    }
}
void WindowLinks::showMainOnline(bool online, const QString &status) {
    mainForm().comm().showOnlineState(online, status);
}
void WindowLinks::showMainStreamAlert(bool silent) {
    mainForm().comm().showStreamAlert(silent);
}
void WindowLinks::showLogRowDef() {
    ui::form<logwin::KV_Log_Setup>().Show_Log_Row_Def();
}
void WindowLinks::showLogSettingsTab() {
    ui::form<logwin::KV_Log_Setup>().Show_Log_Settings_tab();
}
void WindowLinks::updateTempPolarity() {
    mainForm().Update_Temp_Polarity();
}

// Runs one console operation and returns the text its result box holds afterwards. An operation
// without a case still returns that text, which then comes from an earlier operation.
QString WindowLinks::cardConsole(ui::CardConsoleOp op) {
    auto &console = ui::form<cards::frm_KalderII>();
    switch (op) {
    case ui::CardConsoleOp::Connect:
        console.ConnectCard_Click();
        break;
    case ui::CardConsoleOp::Read:
        console.ComRead_Click();
        break;
    case ui::CardConsoleOp::Write:
        console.ComWrite_Click();
        break;
    case ui::CardConsoleOp::Disconnect:
        console.Disconnect_Click();
        break;
    }
    return console.result.text();
}

ui::CardWriter WindowLinks::chosenCardWriter() {
    // A PC-settings window not loaded yet has no choice; asking would load it.
    if (!ui::forms().loaded<prefs::KV_prefs>()) return ui::CardWriter::None;
    auto &p = prefsWindow();
    // Tested in a fixed order, so with a and d both on the answer is Chipdrive. Kalder is reported
    // only when a and c are off.
    if (p.interface_option_a.value()) return ui::CardWriter::Chipdrive;
    if (p.interface_option_c.value()) return ui::CardWriter::Box;
    if (p.interface_option_d.value()) return ui::CardWriter::Kalder;
    return ui::CardWriter::None;
}

// The map limits and the rpm limits are worked out by separate calls, so both are needed for a
// full refresh.
void WindowLinks::updatePwmLimits() {
    mainForm().tables2d().Get_pwm_map_maxmin();
    mainForm().tables2d().Get_pwm_rpm_maxmin();
}

// The maximum comes first. Both values are doubles, so swapped arguments compile unnoticed:
// setTableRange(250, 0) stores 250 as Table_max and 0 as Table_min.
void WindowLinks::setTableRange(double max, double min) {
    // A reference, because the limits are changed in place; writing to a copy would have no effect
    // on the tables.
    mainwin::TableLimits &limits = mainForm().tables2d().limits;
    limits.Table_max = max;
    limits.Table_min = min;
}

void WindowLinks::updateScrollChange() {
    ui::form<settings::KV_settings>().Update_scroll_change();
}

// Applies the choice through the log setup window, which is loaded for it if necessary.
void WindowLinks::selectLogSensor(int channel, int sensor) {
    ui::form<logwin::KV_Log_Setup>().applySensorChoice(channel, sensor);
}

void WindowLinks::showMap3DWindow() {
    ui::form<mainwin::KV_3Dmap>().show();
}

void WindowLinks::showProgressBar(int margin) {
    auto &w = mainForm();
    // The width is worked out once, at this call: a window 800 wide with a margin of 200 gives a
    // bar of 600. A later resize is not followed until the bar is shown again.
    w.ProgressBar1.setWidth(w.width() - margin);
    w.ProgressBar1.setVisible(true);
}
// Changes the value only; the bar appears through showProgressBar and keeps its last value when
// hidden.
void WindowLinks::setProgress(int value) {
    mainForm().ProgressBar1.setValue(value);
}
void WindowLinks::hideProgressBar() {
    mainForm().ProgressBar1.setVisible(false);
}
void WindowLinks::setTransferLog(const QString &text) {
    mainForm().Debug_txt.setText(text);
}
void WindowLinks::setCaption(const QString &text) {
    mainForm().setCaption(text);
}

// Caption and enabled state are set by separate calls, here and for the engine entry, so a caller
// changing both must make both calls.
void WindowLinks::setConnectionCaption(const QString &caption) {
    mainForm().menus().Online_mnu.setCaption(caption);
}
void WindowLinks::setConnectionEnabled(bool on) {
    mainForm().menus().Online_mnu.setEnabled(on);
}
void WindowLinks::setEngineCaption(const QString &caption) {
    mainForm().menus().Engine_OnOff_mnu.setCaption(caption);
}
void WindowLinks::setEngineEnabled(bool on) {
    mainForm().menus().Engine_OnOff_mnu.setEnabled(on);
}

void WindowLinks::showAutotuneButton() {
    mainForm().comm().Read_Autotune_cmd.setVisible(true);
}

void WindowLinks::setFuelTabCaption(int tab, const QString &caption) {
    mainForm().fuel().SSTab_Fuel.setTabCaption(tab, caption);
}

void WindowLinks::setKalderStatus(const QString &text) {
    mainForm().comm().txt_KalderStatus.setText(text);
}

// Returns a live window, loading it if needed, but does not show it; that is left to the caller.
ui::Form &WindowLinks::otherWindow(ui::OtherWindow which) {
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
    // The switch has no default, so a value without a case ends here and gets the main window. A
    // new OtherWindow value must be added above, or its request quietly acts on the wrong window.
    return mainForm();
}
void WindowLinks::setStatusFlagVisible(bool shown) {
    logWindow().chart().Status_flag_cmd.setVisible(shown);
}
void WindowLinks::applyLogWindowStoredSize() {
    logWindow().Get_Default_Window_Size();
}
void WindowLinks::openProject() {
    logWindow().files().Log_File_Open_Click();
}
void WindowLinks::saveProject() {
    logWindow().files().Log_File_Save_Click();
}
void WindowLinks::saveProjectAs() {
    logWindow().files().Log_File_Save_As_Click();
}
void WindowLinks::openProjectFile(const QString &path) {
    logWindow().files().Open_File(path);
}

} // namespace app
