/*
 * Brackets the block write of a write command. startWrite takes the command from its first trace
 * line through the port opening to the box query, and an empty result lets the write go on.
 * Otherwise the result is the transfer's ending, already handled by noPort(), and the caller
 * returns it unchanged. closeWrite ends a write that got past the start.
 */
#include "link/WriteSteps.h"

#include "link/PortControl.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"

namespace boxlink {

TransferPlan writePlan(const QString &name, const QString &label) {
    // Fields not named here keep TransferPlan's defaults, so a failed opening still runs the port
    // scan.
    return {.name = name,
            .label = label,
            .holds = Holds::Write,
            .alsoClears = &TransferState::Fast_write_busy,
            .errorFlag = &TransferState::Box_write_error,
            .notesFailedOpening = true};
}

std::optional<TransferResult> startWrite(Transfer &t, const QString &what, const QString &status,
                                         bool refused) {
    t.trace = Transfer::stamped(what + " started ") + kLineBreak;
    t.es.step([&] { t.showTrace(); });
    t.es.step([&] { t.status(status); });
    if (refused) {
        // Closed in any case: the box is not contacted until a transfer finds the port again.
        t.es.step([] { Control_MSComm(false); });
        return t.noPort();
    }
    if (!t.openPort()) return t.noPort();
    if (t.findBox()) return std::nullopt;
    // The trace is pushed out before noPort(), since closeWrite is not reached on this path.
    t.trace += Transfer::stamped(what + " aborted ") + kLineBreak;
    t.events.setTrace(t.trace);
    return t.noPort();
}

void closeWrite(Transfer &t) {
    t.restorePort();
    t.showTrace();
    t.guard.buttonsBack();
}

} // namespace boxlink
