// The log window's side of the live stream: the notes, the box's text and the rows
// the stream reader reports, the row a recording starts with and its file information,
// and the outcome of the stream start.
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/NoteLines.h"
#include "link/StreamFrames.h"
#include "link/StreamStart.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"

namespace logwin {
using namespace logging;
namespace {

using boxlink::kLineBreak;

const QString kAutotuneText = QStringLiteral("adapt write");

// A debug-mode notice from inside the parse; it must not hold up the stream.
void streamNotice(const QString &text) {
    if (core::state().Debug_mode) core::messages().notify(text);
}

} // namespace

boxlink::LiveStreamHooks LogOnlinePanel::liveStreamHooks() {
    boxlink::LiveStreamHooks hooks;
    hooks.note = [this](const QString &text) { streamNote(text); };
    hooks.boxText = [this](const QString &text) { boxText(text); };
    hooks.textDropped = [] { streamNotice(QStringLiteral("No start of data in this chunk")); };
    hooks.rowDecoded = [this](int row) {
        if (calculateRow)
            calculateRow(row);
        else
            log_.Calculate_Data(row);
        newestCalculatedRow_ = row;
    };
    hooks.longLog = [this] {
        Fast_Save_Long_Log_File();
        // The saved rows left the tables: the next part's rows are the ones to tell.
        newestCalculatedRow_ = 0;
    };
    return hooks;
}

// A note of the stream: the time, the note and a line break, newest on top.
void LogOnlinePanel::streamNote(const QString &text) {
    log_.txt_Debugg.setText(
        core::prependedNotes(boxlink::timeOfDay() + text + kLineBreak, log_.txt_Debugg.text()));
    if (core::state().Debug_mode) log_.txt_Debugg.setVisible(true);
}

void LogOnlinePanel::boxText(const QString &text) {
    auto &stream = boxlink::streamState();
    streamNote("DebugData: " + text);
    if (!text.contains(kAutotuneText)) return;
    // Shown without holding up the parse: frames keep arriving meanwhile.
    if (!stream.Fuel_verify_mode)
        core::messages().notify(QStringLiteral("RX20/30 has automatically autotuned your tuning."));
    stream.Fuel_verify_mode = true;
    ui::mainDisplays().showAutotuneButton();
}

void LogOnlinePanel::startRecordingAtShownRow() {
    auto &stream = boxlink::streamState();
    LogSession &session = logging::state().session;
    const int shown = stream.Online_row_counter;
    if (shown > 1 && shown < kLogTableRows) {
        const double *from = session.LogRawArray.row(shown);
        std::copy(from, from + kLogTableColumns, session.LogRawArray.row(1));
        if (calculateRow)
            calculateRow(1);
        else
            log_.Calculate_Data(1);
    }
    stream.Online_row_counter = std::min(shown, 1);
    session.Log_rows = stream.Online_row_counter;
}

void LogOnlinePanel::showRecordingStart() {
    files_.txt_Log_Date.setText(partStart_.date);
    files_.txt_Log_time.setText(partStart_.time);
}

void LogOnlinePanel::showLogLength() {
    logging::LogCalculator::writeLengthText(logging::state());
    files_.txt_Log_Length.setText(logging::state().Log_Settings_Tab[3][2]);
}

bool LogOnlinePanel::Start_Logging_bin() {
    core::ErrorScope es(QStringLiteral("Start logging bin"));
    logging::state().session.Log_channel_count = boxlink::kStreamChannels;
    const boxlink::StreamStart start = boxlink::startStream(logging::state().session.Log_channel_count);
    if (start.started) return true;
    const QString text = "Could not start bin logging, " + start.failure;
    if (core::state().Debug_mode) core::messages().show(text);
    es.step([&] { boxlink::appendDebugTxt(text + kLineBreak); });
    return false;
}

void LogOnlinePanel::KV_Bin_Log_Row_Data_Read() {
    auto &link = boxlink::streamState();
    core::ErrorScope es(QStringLiteral("KV Bin Log Row Data Read"));
    // What the receive handler collected since the last read, encoded once.
    if (!link.Log_receive_buffer.isEmpty()) {
        liveStream.append(link.Log_receive_buffer);
        link.Log_receive_buffer.clear();
    }
    liveStream.read(logging::state(), link, es);
}

void LogOnlinePanel::Convert_BinLog_to_NormalLog() {
    const QString note =
        boxlink::decodeStreamRow(Stream_row_text.toLatin1(), logging::state().session.LogRawArray,
                                 boxlink::streamState().Online_row_counter);
    if (!note.isNull()) streamNote(note);
}

} // namespace logwin
