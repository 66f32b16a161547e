/*
 * Debug boxes and log lines are passed on to the message service and the current view; the
 * overload with received data relies on the plain one's `Debug_mode` test.
 */
#include "link/TransferNotes.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "link/TransferView.h"

namespace boxlink {

void debugModeBox(const QString &text, platform::Icon icon) {
    if (core::state().Debug_mode) core::messages().show(text, platform::Buttons::Ok, icon);
}

void debugModeBox(const QString &text, const QString &received, platform::Icon icon) {
    debugModeBox(text + kLineBreak + "Received data:" + kLineBreak + received, icon);
}

void appendDebugTxt(const QString &text) {
    view().appendNote(text);
}

} // namespace boxlink
