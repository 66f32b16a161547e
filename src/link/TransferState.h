#pragma once
// Process-wide state of the box transfers: who holds the port, what waits for it,
// the outcome of the last read and write, and the card-access library.
#include <functional>
#include <memory>
#include <vector>

#include "core/Installed.h"
#include "link/InfoQueryTimes.h"

namespace boxlink {

class CardLibrary;

struct TransferState {
    TransferState();
    ~TransferState();

    // Transfers keep out of each other's way with these.
    bool Connection_check_busy = false;
    bool Box_read_busy = false;
    bool Box_write_busy = false;
    bool Box_info_busy = false;
    // The delayed write of edits runs its block write.
    bool Fast_write_busy = false;
    // Find writer, Write Card or Read Card talks to the card reader.
    bool Card_busy = false;
    // A transfer holds the port, possibly waiting inside its exchange.
    bool transferBusy() const {
        return Connection_check_busy || Box_read_busy || Box_write_busy || Box_info_busy || Fast_write_busy ||
               Card_busy;
    }

    // Transfers asked while the connection poll held the port, run when its step ends.
    std::vector<std::function<void()>> Deferred_transfers;
    // The connection poll's step holds the port (the port scan holds it otherwise).
    bool Poll_holds_port = false;
    // Set while a transfer runs: called as its requests wait for reply characters, to
    // keep window events flowing and report how much of the reply came.
    std::function<void(int received, int expected)> duringReplyWait;
    // The last port opening of a transfer failed, or no box answered on the port.
    bool Port_open_failed = false;

    InfoQueryTimes infoQueryTimes;
    // Outcome of the last READ (or LOG READ) and of the last write command.
    bool Box_read_error = false;
    bool Box_write_error = false;
    // Set while the tuning-settings window clears the counters.
    bool Clearing_error_codes = false;
    // Edits wait for the fast write: set by its timer's tick, cleared when it ends.
    bool Delayed_Write_due = false;
    // The card-access library (boxlink::cardLibrary() makes the program's on first use).
    std::unique_ptr<CardLibrary> cardLibrary;
};

inline TransferState &transferState() {
    return core::Installed<TransferState>::get();
}

} // namespace boxlink
