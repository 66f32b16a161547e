// LOG READ: the box's log-configuration memory into the log-setup tables.
#include "link/LogMemoryRead.h"
#include <QStringList>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"
#include "logging/LogState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainShell.h"
#include "project/ProjectDocument.h"
#include "ui/TransferPort.h"

namespace mainwin {
namespace {

using boxlink::kLineBreak;
using boxlink::Transfer;
using boxlink::TransferResult;

const QString kNoLogSetup = QStringLiteral(
    "The box holds no log set-up. Orvex keeps its own sensors and channel names; LOG WRITE stores them "
    "in the box.");

// Names the channels by the names the box just gave them.
QString unknownSensorsText(const std::vector<int> &rows) {
    // Each row must be a valid index into Log_Row_Def. A channel whose def[2] is empty is listed
    // by def[1] instead, and the names are joined with commas.
    const auto &log = project::document().log();
    QStringList names;
    for (int row : rows) {
        const auto &def = log.Log_Row_Def[size_t(row)];
        names << (def[2].isEmpty() ? def[1] : def[2]);
    }
    return "The box's log set-up was taken. Its sensors for these channels are not among Orvex's sensor "
           "definitions, so they keep Orvex's own: " +
           names.join(QStringLiteral(", ")) + ".";
}

// Opens the port, finds the box, lets Read_binY fill the tables, then refreshes the windows.
// Read_binY leaves its findings in logMemoryHeldNoSetup and logMemoryUnknownRows, which are asked
// only after it has returned true. No port or no box ends with noPort, a failed read with Aborted,
// and a box without a set-up still counts as Finished.
TransferResult logReadStep(MainShell &w, CommPanel &comm, Transfer &t) {
    auto &transfers = boxlink::transferState();
    t.events.setLog(Transfer::stamped("Read log mem started ") + kLineBreak);
    t.status(QStringLiteral("< Reading log mem >"));
    if (!t.openPort()) return t.noPort();
    t.es.step([] { boxlink::dropReplyInput(); });
    if (!t.findBox()) {
        // Added to what the last write left: LOG READ does not start a trace of its own.
        t.events.appendTrace(Transfer::stamped("Read log mem aborted ") + kLineBreak);
        t.status(Transfer::stamped("Read logmem aborted "));
        return t.noPort();
    }
    // Cleared just before the read and set again only if it fails, so the flag tells of this read.
    // When no box is found the step has already returned and the flag keeps its old value.
    transfers.Box_read_error = false;
    t.onException(QStringLiteral("< Card byte error >"));
    if (!comm.Read_binY()) {
        transfers.Box_read_error = true;
        t.status(QStringLiteral("<Err in logmem read>"));
        return TransferResult::Aborted;
    }
    t.restorePort();
    // Nothing was taken, so this way out skips the stored view, the redraws and
    // setLogMemoryChanged: the changed mark stays as it was.
    if (comm.logMemoryHeldNoSetup()) {
        t.note(Transfer::stamped("Read log mem finished, no log set-up in the box ") + kLineBreak);
        t.status(QStringLiteral("< Read log mem finished >"));
        core::messages().show(kNoLogSetup, platform::Buttons::Ok, platform::Icon::Information);
        return TransferResult::Finished;
    }
    t.onException(QStringLiteral("< Error in updating >"));
    // The stored view and the start command the read settings hold; the windows draw the
    // channels and the settings on the events the document tells.
    project::document().takeStoredView();
    w.Update_All();
    w.Update_Tabs();
    w.Update_All();
    t.note(Transfer::stamped("Read log mem finished ") + kLineBreak);
    t.status(QStringLiteral("< Read log mem finished >"));
    if (!comm.logMemoryUnknownRows().empty()) {
        const QString unknown = unknownSensorsText(comm.logMemoryUnknownRows());
        t.note(unknown + kLineBreak);
        core::messages().show(unknown, platform::Buttons::Ok, platform::Icon::Information);
    }
    // The tables now hold what the box holds.
    project::document().setLogMemoryChanged(false);
    return TransferResult::Finished;
}

} // namespace

// Both findings are reset first, so a failed read shows none from the read before. False stands
// for missing blocks as well as for an exception while they are taken; logMemoryHeldNoSetup_ is
// then false too, so callers must look at the result first.
bool CommPanel::Read_binY() {
    logMemoryHeldNoSetup_ = false;
    logMemoryUnknownRows_.clear();
    const auto blocks = boxlink::readLogMemoryBlocks(Log_memory_wait);
    if (!blocks) return false;
    try {
        auto &trace = boxlink::view();
        trace.setDeveloperTrace("READ_BINY" + kLineBreak);
        QString halves;
        core::ErrorScope parsing(QString{});
        // takeLogMemory gives true when it took a set-up, hence the negation. Sensor choices go to
        // the transfer port through the callback; the trace text and the unknown rows come back
        // through the pointers.
        logMemoryHeldNoSetup_ = !project::document().takeLogMemory(
            *blocks,
            [](int row, int sensor, core::Edit edit) {
                ui::transferPort().selectLogSensor(row, sensor, edit);
            },
            parsing, &halves, &logMemoryUnknownRows_);
        trace.appendDeveloperTrace(halves);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void CommPanel::Read_Logmem_bin_command_cmd_Click() {
    transferRunner().run({.name = QStringLiteral("LOG READ"),
                          .label = QStringLiteral("Read Settings"),
                          .forgetsFailedOpening = true,
                          .recordsFailedOpening = true,
                          .scanBeforeButtons = true},
                         [this](Transfer &t) {
                             // Must be a named local: it then lives until logReadStep has returned
                             // or thrown, while a temporary would be gone before the read starts.
                             const VerifyModeEnds ends{Read_verify_mode};
                             return logReadStep(main_, *this, t);
                         });
}

} // namespace mainwin
