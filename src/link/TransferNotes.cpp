#include "link/TransferNotes.h"

#include "core/App.h"
#include "core/BoostProgMain.h"

namespace boxlink {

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
