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

namespace logwin {
using namespace logging;
using boxlink::kLineBreak;

boxlink::StreamerHooks LogOnlinePanel::streamerHooks() {
    boxlink::StreamerHooks hooks;
    hooks.note = [this](const QString &text) { streamNote(text); };
    hooks.longLog = [this] { Fast_Save_Long_Log_File(); };
    hooks.autotuned = [] { ui::mainDisplays().showAutotuneButton(); };
    return hooks;
}

// A note of the stream: the time, the note and a line break, newest on top.
void LogOnlinePanel::streamNote(const QString &text) {
    log_.txt_Debugg.setText(
        core::prependedNotes(boxlink::timeOfDay() + text + kLineBreak, log_.txt_Debugg.text()));
    if (core::state().Debug_mode) log_.txt_Debugg.setVisible(true);
}

void LogOnlinePanel::stampPartStart() {
    auto &doc = project::document();
    doc.editCell(1, 2, partStart_.date);
    doc.editCell(2, 2, partStart_.time);
}

void LogOnlinePanel::Convert_BinLog_to_NormalLog() {
    stream().decodeRow(Stream_row_text.toLatin1());
}

} // namespace logwin
