#include "link/TransferNotes.h"

#include "core/App.h"
#include "core/BoostProgMain.h"

namespace boxlink {

void debugModeBox(const QString &text, platform::Icon icon) {
    auto &state = core::app();
    if (state.core.Debug_mode) state.messages().show(text, platform::Buttons::Ok, icon);
}

void debugModeBox(const QString &text, const QString &received, platform::Icon icon) {
    debugModeBox(text + kLineBreak + "Received data:" + kLineBreak + received, icon);
}

void appendDebugTxt(const QString &text) {
    auto &box = core::form<core::BoostProgMain>().Debug_txt;
    box.setText(box.text() + text);
}

QString &writeTrace() {
    return core::form<core::BoostProgMain>().Write_trace;
}

void showDebugText() {
    core::form<core::BoostProgMain>().Debug_txt.setText(writeTrace());
}

void refreshPortList() {
    core::form<core::BoostProgMain>().Port_scan();
}

} // namespace boxlink
