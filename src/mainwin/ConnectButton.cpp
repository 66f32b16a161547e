// CONNECT: going online or offline as F9 does, its caption and colour as the connection
// and the stream set them, the window back in front after a press.
#include <QColor>

#include "core/Failure.h"
#include "link/Waits.h"
#include "logging/LogState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "project/ProjectDocument.h"
#include "ui/Form.h"

namespace mainwin {

void CommPanel::cmd_ONLINE_Click() {
    menus_.Direct_startlog_Click();
}

void CommPanel::showOnlineState(bool online) {
    const auto &log = project::document().log();
    cmd_ONLINE.setCaption(online ? QStringLiteral("DISCONNECT") : QStringLiteral("CONNECT"));
    // Only going offline resets the colour here; going online leaves it as it is.
    if (!online) cmd_ONLINE.setBackColor(QColor());
    menus_.mnu_ONLINE_Status.setCaption(
        online ? core::at(core::at(log.Log_Settings_Tab, logging::kUnitNameRow), logging::kUnitNameCell) +
                     " ONLINE"
               : QStringLiteral("OFFLINE"));
    // The caption just set replaces any alert, so the text saved before that alert is out of date.
    statusBeforeAlert_.clear();
}

void CommPanel::showStreamAlert(bool silent) {
    static const QString alert = QStringLiteral("No response from system!");
    const bool shown = menus_.mnu_ONLINE_Status.caption() == alert;
    // The caption itself tells whether the alert is up, so repeated calls with the same state
    // change nothing. Without this, a second silent call would save the alert as the text to
    // restore.
    if (silent == shown) return;
    if (silent) {
        statusBeforeAlert_ = menus_.mnu_ONLINE_Status.caption();
        menus_.mnu_ONLINE_Status.setCaption(alert);
        cmd_ONLINE.setBackColor(QColor(255, 0, 0));
    } else {
        // Reached only while the alert is showing, so the saved text is the caption that the alert
        // replaced.
        menus_.mnu_ONLINE_Status.setCaption(statusBeforeAlert_);
        cmd_ONLINE.setBackColor(QColor());
    }
}

void CommPanel::cmd_ONLINE_MouseUp() {
    boxlink::Dummy_Wait();
    main_.form().show();
}

void CommPanel::enableConnect() {
    cmd_ONLINE.setEnabled(true);
}

bool CommPanel::isConnect(const ui::Control &control) const {
    // Compares addresses: it asks whether this is the very same control, not one with an equal
    // caption or state.
    return &control == &cmd_ONLINE;
}

} // namespace mainwin
