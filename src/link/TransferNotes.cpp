#include "link/TransferNotes.h"

#include "core/App.h"
#include "core/BoostProgMain.h"

namespace boxlink {

QString timeOfDay() {
    return core::app().clock().now().time().toString(QStringLiteral("HH:mm:ss"));
}

void appendDebugTxt(const QString &text) {
    auto &box = core::form<core::BoostProgMain>().Debug_txt;
    box.setText(box.text() + text);
}

void showDebugText() {
    core::form<core::BoostProgMain>().Debug_txt.setText(core::app().link.Debug_text);
}

void refreshPortList() {
    // The PC-settings window is not built yet: its activation is only reported.
    auto &w = core::form<core::BoostProgMain>();
    if (w.entryHook) w.entryHook(QStringLiteral("KV_prefs.Form_Activate"));
}

} // namespace boxlink
