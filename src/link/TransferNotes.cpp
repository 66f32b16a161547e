#include "link/TransferNotes.h"

#include "core/Context.h"
#include "ui/Env.h"
#include "mainwin/BoostProgMain.h"

namespace boxlink {

void debugModeBox(const QString &text, platform::Icon icon) {
    if (core::state().Debug_mode) core::messages().show(text, platform::Buttons::Ok, icon);
}

void debugModeBox(const QString &text, const QString &received, platform::Icon icon) {
    debugModeBox(text + kLineBreak + "Received data:" + kLineBreak + received, icon);
}

void appendDebugTxt(const QString &text) {
    auto &box = ui::form<core::BoostProgMain>().Debug_txt;
    box.setText(box.text() + text);
}

QString &writeTrace() {
    return ui::form<core::BoostProgMain>().Write_trace;
}

void showDebugText() {
    ui::form<core::BoostProgMain>().Debug_txt.setText(writeTrace());
}

void refreshPortList() {
    ui::form<core::BoostProgMain>().Port_scan();
}

} // namespace boxlink
