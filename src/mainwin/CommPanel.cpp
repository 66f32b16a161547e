// The panel built, its own small buttons and the steps other files take on its controls.
#include "mainwin/CommPanel.h"

#include "core/ErrorScope.h"
#include "mainwin/MainShell.h"

namespace mainwin {

// Wires the panel to the shared online session and gives other code narrow steps on its controls.
// Session notices drive the CONNECT button and the silence alert, while callers set texts, colours
// and visibility through the small methods. The callbacks capture this panel, so their
// subscriptions are kept as its members. The press methods go through the buttons, so a transfer
// started elsewhere takes the same path as a click.
CommPanel::CommPanel(MainShell &main, MainMenus &menus)
    : ui::FormPart(main.form()), main_(main), menus_(menus), panel_(main_.commTabs()),
      switched_(main_.switched()) {
    cmd_ONLINE.onKeyPress = [this](int keyAscii) { cmd_ONLINE_KeyPress(keyAscii); };
    cmd_ONLINE.onMouseUp = [this](int, int) { cmd_ONLINE_MouseUp(); };
    Manual_Read_Write_frame.bold = true;
    using boxlink::SessionState;
    using Event = boxlink::OnlineSession::Event;
    auto &session = boxlink::onlineSession();
    // Starting already counts as online here; states other than Starting and Offline leave the
    // display as it is.
    sessionShown_ = session.subscribe([this](SessionState state) {
        if (state == SessionState::Starting || state == SessionState::Offline)
            showOnlineState(state != SessionState::Offline);
    });
    silenceShown_ = session.subscribe(Event::FellSilent, [this](SessionState) { showStreamAlert(true); });
    blinkShown_ = session.subscribe(Event::Blinked, [this](SessionState) { showStreamAlert(false); });
    dataShown_ = session.subscribe(Event::DataAgain, [this](SessionState) { showStreamAlert(false); });
}

void CommPanel::Manual_RW_cmd_Click() {
    core::ErrorScope es(QString{});
    es.step([&] { Manual_Read_Write_frame.setVisible(!Manual_Read_Write_frame.visible()); });
}

void CommPanel::Read_Autotune_cmd_Click() {
    core::ErrorScope es(QString{});
    // The box's own click handler shows the fuel-verify view.
    es.step([&] { Verify_Check.setValue(1); });
    // Comes after the tick, so the view's click handler has been set off before the verify starts.
    es.step([&] { Verify_bR_Settings_Click(); });
}

void CommPanel::pressRead() {
    Read_bin_command_cmd.click();
}
// The button's handler supplies the chosen engine configuration, so callers need not pass one.
void CommPanel::pressWrite() {
    Write_bin_command_cmd.click();
}
void CommPanel::pressLogRead() {
    Read_Logmem_bin_command_cmd.click();
}
void CommPanel::pressLogWrite() {
    Write_Logmem_bin_command_cmd.click();
}

void CommPanel::showStatus(const QString &text) {
    rs232_text.setText(text);
    // The box is narrower than many lines: the whole line is one hover away.
    rs232_text.setToolTip(text);
}
void CommPanel::colourStatus(const QColor &color) {
    rs232_text.setBackColor(color);
}
void CommPanel::showTimerText(const QString &text) {
    Timer_label.setCaption(text);
}
void CommPanel::showChecksumText(const QString &text) {
    Write_bin_checksum_labell.setCaption(text);
}

// The label's visibility is itself the state; no separate flag is kept.
bool CommPanel::errorCodeShown() const {
    return ErrCode_label[0].visible();
}
// Leaves the text box alone: after showErrorIndicator(true), passing false here hides the label
// but not Error_Codes_txt.
void CommPanel::showErrorCodeLabel(bool shown) {
    ErrCode_label[0].setVisible(shown);
}
void CommPanel::showErrorIndicator(bool shown) {
    ErrCode_label[0].setVisible(shown);
    Error_Codes_txt.setVisible(shown);
}

// Changes visibility only; a tick already set stays and fuelVerifyViewed still reports it.
void CommPanel::offerFuelVerifyView(bool offered) {
    Verify_Check.setVisible(offered);
}
void CommPanel::setFuelVerifyView(bool on) {
    Verify_Check.setValue(on ? 1 : 0);
}
bool CommPanel::fuelVerifyViewed() const {
    return Verify_Check.checked();
}
// Holds one handler: a second call replaces the first. Read_Autotune_cmd_Click relies on it to
// show the view.
void CommPanel::whenFuelVerifyViewClicked(std::function<void()> clicked) {
    Verify_Check.onClick = std::move(clicked);
}

void CommPanel::showAutotuneRead(bool shown) {
    Read_Autotune_cmd.setVisible(shown);
}

void CommPanel::showCardReaderStatus(const QString &text) {
    txt_KalderStatus.setText(text);
}

} // namespace mainwin
