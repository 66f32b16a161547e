// The log window's side of the live stream: its notes, the long recording's save it is
// handed, and a recording's file information.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/NoteLines.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"
#include "ui/OnlinePort.h"

namespace logwin {
using namespace logging;
using boxlink::kLineBreak;

boxlink::StreamerHooks LogOnlinePanel::streamerHooks() {
    boxlink::StreamerHooks hooks;
    hooks.note = [this](const QString &text) { streamNote(text); };
    hooks.longLog = [this] { Fast_Save_Long_Log_File(); };
    // The port's device went away: the alert shows at once; the watchdog opens it again.
    hooks.lost = [this] { showStreamAlert(); };
    // The first data of a connection: the alert goes (the stream's tick runs again by itself).
    hooks.resumed = [this](bool firstChunk) {
        if (!firstChunk) return;
        txt_NoConnection_alert.setVisible(false);
        ui::onlinePort().showMainStreamAlert(false);
    };
    hooks.autotuned = [] { ui::mainDisplays().showAutotuneButton(); };
    // A write to the box stopped the stream on purpose: no silence to watch for meanwhile.
    hooks.held = [this](bool held) { timer_LogAlert.setTimerEnabled(!held); };
    return hooks;
}

// A note of the stream: the time, the note and a line break, newest on top.
void LogOnlinePanel::streamNote(const QString &text) {
    log_.txt_Debugg.setText(
        core::prependedNotes(boxlink::timeOfDay() + text + kLineBreak, log_.txt_Debugg.text()));
    if (core::state().Debug_mode) log_.txt_Debugg.setVisible(true);
}

void LogOnlinePanel::showRecordingStart() {
    files_.txt_Log_Date.setText(partStart_.date);
    files_.txt_Log_time.setText(partStart_.time);
}

void LogOnlinePanel::showRecordedLength() {
    if (boxlink::streamState().Box_Online_Recording)
        files_.txt_Log_Length.setText(project::document().log().Log_Settings_Tab[3][2]);
}

void LogOnlinePanel::showLogLength() {
    auto &doc = project::document();
    doc.stateLength();
    files_.txt_Log_Length.setText(doc.log().Log_Settings_Tab[3][2]);
}

void LogOnlinePanel::Convert_BinLog_to_NormalLog() {
    stream().decodeRow(Stream_row_text.toLatin1());
}

} // namespace logwin
