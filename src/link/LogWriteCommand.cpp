// LOG WRITE: the log setup into the box's log-configuration memory.
#include "link/BoxState.h"
#include "link/LogConfigWrite.h"
#include "link/LogDocument.h"
#include "link/StreamPause.h"
#include "link/TransferNotes.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/WriteCommands.h"
#include "link/WriteSteps.h"

namespace boxlink {
namespace {

// Tells the write's outcome; once the box holds the log set-up, it no longer counts as changed.
void finishLogWrite(Transfer &t, bool written) {
    auto &box = boxState();
    if (!written || !box.Box_connected) {
        transferState().Box_write_error = true;
        t.trace +=
            (written ? QStringLiteral("No connection ") : QStringLiteral("Write logmem error ")) + kLineBreak;
        t.trace += Transfer::stamped("Write logmem aborted ") + kLineBreak;
        t.status(Transfer::stamped("Write aborted "));
        t.events.setLogVisible(true);
        return;
    }
    t.status(box.Slave_present ? QStringLiteral("Write logmem finished, M&S ")
                               : QStringLiteral("Write logmem finished, M"));
    t.trace +=
        Transfer::stamped(box.Slave_present ? "Write logmem finished M&S " : "Write logmem finished M ");
    logDocument().setLogMemoryChanged(false);
}

TransferResult writeLogMemory(Transfer &t) {
    auto &transfers = transferState();
    if (const auto ended =
            startWrite(t, QStringLiteral("Write log mem"), QStringLiteral("< Writing log mem >")))
        return *ended;
    bool written = false;
    {
        // Online the box stops streaming for its log configuration and streams again after
        // it, so that no frame is read as an acknowledgement.
        StreamPause pause(t.es);
        t.es.step([&] {
            transfers.Box_write_error = false;
            written = Write_binX(t.trace);
        });
    }
    t.es.step([&] {
        t.guard.releaseFlag();
        finishLogWrite(t, written);
        closeWrite(t);
    });
    return written && boxState().Box_connected ? TransferResult::Finished : TransferResult::Aborted;
}

} // namespace

void Write_Logmem_bin_command_cmd_Click(int engineConfig) {
    TransferRunner(view(), engineConfig)
        .run(writePlan(QStringLiteral("LOG WRITE"), QStringLiteral("Write_logmem_bin")),
             [](Transfer &t) { return writeLogMemory(t); });
}

} // namespace boxlink
