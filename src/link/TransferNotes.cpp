#include "link/TransferNotes.h"

#include "core/Context.h"
#include "core/NoteLines.h"
#include "link/TransferView.h"

namespace boxlink {

void debugModeBox(const QString &text, platform::Icon icon) {
    if (core::state().Debug_mode) core::messages().show(text, platform::Buttons::Ok, icon);
}

void debugModeBox(const QString &text, const QString &received, platform::Icon icon) {
    debugModeBox(text + kLineBreak + "Received data:" + kLineBreak + received, icon);
}

void appendDebugTxt(const QString &text) {
    TransferView &v = view();
    v.setLog(core::appendedNotes(v.log(), text));
}

QString &writeTrace() {
    return view().writeTrace();
}

void showDebugText() {
    view().setLog(writeTrace());
}

void refreshPortList() {
    view().portScan();
}

} // namespace boxlink
