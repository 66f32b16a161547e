// The log window's side of the live stream: its notes and the long recording's save it
// is handed, the row a recording starts with and its file information.
#include <algorithm>
#include <utility>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/NoteLines.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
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
    return hooks;
}

// A note of the stream: the time, the note and a line break, newest on top.
void LogOnlinePanel::streamNote(const QString &text) {
    log_.txt_Debugg.setText(
        core::prependedNotes(boxlink::timeOfDay() + text + kLineBreak, log_.txt_Debugg.text()));
    if (core::state().Debug_mode) log_.txt_Debugg.setVisible(true);
}

void LogOnlinePanel::startRecordingAtShownRow() {
    auto &stream = boxlink::streamState();
    LogSession &session = logging::state().session;
    const int shown = stream.Online_row_counter;
    if (shown > 1 && shown < kLogTableRows) {
        const double *from = session.LogRawArray.row(shown);
        std::copy(from, from + kLogTableColumns, session.LogRawArray.row(1));
        stream_.calculate(1);
    }
    stream.Online_row_counter = std::min(shown, 1);
    session.Log_rows = stream.Online_row_counter;
    session.gaps.clear();
}

void LogOnlinePanel::notePauseGap(int keptRows) {
    auto &stream = boxlink::streamState();
    boxlink::StreamBreak pause = std::exchange(paused_, {});
    if (!pause.pending || keptRows < 1) return;
    if (stream.Stream_break.pending) {
        // The box is silent at REC as well: one gap, from the pause until it streams again.
        stream.Stream_break.from = pause.from;
        stream.Stream_break.at = pause.at;
        return;
    }
    if (const auto gap = boxlink::closeBreak(pause, keptRows + 1, core::clock().monotonicSeconds()))
        logging::state().session.gaps.push_back(*gap);
}

void LogOnlinePanel::showRecordingStart() {
    files_.txt_Log_Date.setText(partStart_.date);
    files_.txt_Log_time.setText(partStart_.time);
}

void LogOnlinePanel::showRecordedLength() {
    if (boxlink::streamState().Box_Online_Recording) showLogLength();
}

void LogOnlinePanel::showLogLength() {
    logging::LogCalculator::writeLengthText(logging::state());
    files_.txt_Log_Length.setText(logging::state().Log_Settings_Tab[3][2]);
}

void LogOnlinePanel::Convert_BinLog_to_NormalLog() {
    const QString note =
        boxlink::decodeStreamRow(Stream_row_text.toLatin1(), logging::state().session.LogRawArray,
                                 boxlink::streamState().Online_row_counter);
    if (!note.isNull()) streamNote(note);
}

} // namespace logwin
