/*
 * Carries out transfer, card and port requests by running the handlers of the window concerned, so
 * a request from elsewhere takes the same path as the user's own click. Results are read back from
 * the window's controls or returned by its handlers. No choice or status is kept here; the option
 * buttons and the indicator are the only record.
 */
#include "app/TransferPortLinks.h"

#include "app/LinkedWindows.h"
#include "cards/frm_KalderII.h"
#include "logwin/LogSetupViews.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "prefs/KV_prefs.h"
#include "ui/Env.h"

namespace app {

void TransferPortLinks::runBoxTransfer(ui::BoxTransfer transfer) {
    mainwin::CommPanelFace &comm = mainWindow().comm();
    switch (transfer) {
    case ui::BoxTransfer::LogRead:
        comm.pressLogRead();
        break;
    case ui::BoxTransfer::Read:
        comm.pressRead();
        break;
    case ui::BoxTransfer::LogWrite:
        comm.pressLogWrite();
        break;
    case ui::BoxTransfer::Write:
        comm.pressWrite();
        break;
    }
}
QString TransferPortLinks::boxInfo() {
    return mainWindow().comm().askBoxInfo();
}
void TransferPortLinks::selectLogSensor(int channel, int sensor, core::Edit edit) {
    logwin::chooseLogSensor(channel, sensor, edit);
}

void TransferPortLinks::readErrorCounters() {
    mainWindow().comm().EE_Read_Settings_Click();
}
bool TransferPortLinks::writeErrorCounters() {
    return mainWindow().comm().EE_Write_Settings_Fast_Click();
}
bool TransferPortLinks::errorIndicatorShown() {
    return mainWindow().comm().errorCodeShown();
}
void TransferPortLinks::showErrorIndicator(bool shown) {
    mainWindow().comm().showErrorIndicator(shown);
}

// An operation outside the four cases runs no handler and returns the text already in the result
// box.
QString TransferPortLinks::cardConsole(ui::CardConsoleOp op) {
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
    // Read after the handler has run, so the text is the one it left behind.
    return console.result.text();
}

ui::CardWriter TransferPortLinks::chosenCardWriter() {
    // A PC-settings window not loaded yet has no choice; asking would load it.
    if (!ui::forms().loaded<prefs::KV_prefs>()) return ui::CardWriter::None;
    auto &p = prefsWindow();
    // The order decides when more than one option is on: a wins over c, and c over d.
    if (p.interface_option_a.value()) return ui::CardWriter::Chipdrive;
    if (p.interface_option_c.value()) return ui::CardWriter::Box;
    if (p.interface_option_d.value()) return ui::CardWriter::Kalder;
    return ui::CardWriter::None;
}
// Replaces an existing choice but never makes a first one: with a, c and d all off it returns
// false and changes nothing. Unlike chosenCardWriter, it loads the PC-settings window to find out.
bool TransferPortLinks::switchCardInterfaceToWriter() {
    auto &p = prefsWindow();
    if (!p.interface_option_a.value() && !p.interface_option_c.value() && !p.interface_option_d.value())
        return false;
    p.interface_option_d.setValue(true);
    return true;
}

// Calls the activation handler directly; the window is not shown here.
void TransferPortLinks::scanPorts() {
    prefsWindow().Form_Activate();
}

} // namespace app
