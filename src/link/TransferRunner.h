#pragma once
// The one road of every box transfer: the busy check, the guard of its flag and the
// transfer buttons, the port opening with its failure text and the port scan, the port
// closed again when the transfer opened it, the exception mapping and its error line, and the events
// (status, notes, progress, outcome) for the window that started it. A transfer asked
// while the connection poll holds the port waits for the poll step to end.
#include <QString>
#include <functional>

#include "core/ErrorScope.h"
#include "link/TransferEvents.h"
#include "link/TransferGuard.h"
#include "link/TransferState.h"

namespace boxlink {

// The busy flag a transfer holds while it runs.
// Scan: the PC-settings port scan, which holds the poll's flag without yielding to transfers.
enum class Holds { Nothing, Read, Write, Info, Poll, Scan, Card, FastWrite };

struct TransferPlan {
    // Names the transfer in its finished event.
    QString name;
    // The error scope's label: the transfer's debug-log line, also for an exception that
    // ends its step outside an error exit of its own (empty: no line).
    QString label;
    Holds holds = Holds::Read;
    TransferGuard::Buttons buttons = TransferGuard::Buttons::Off;
    // Cleared too when the transfer ends (none: null). A write clears Fast_write_busy: the
    // delayed write of edits gives way to it.
    bool TransferState::*alsoClears = nullptr;
    // Started from other windows too, where the transfer buttons are not off: refused
    // while another transfer holds the port.
    bool refusedInsideTransfers = false;
    // The outcome flag a failed opening or an exception raises (none: null).
    bool TransferState::*errorFlag = nullptr;
    // Starts by forgetting an earlier failed opening.
    bool forgetsFailedOpening = false;
    // Records its own failed opening (or a box that did not answer) for WRITE to see.
    bool recordsFailedOpening = false;
    // The failure text goes to the transfer log as well.
    bool notesFailedOpening = false;
    // A failed opening runs the port scan.
    bool scansPorts = true;
    // The transfer buttons come back only after that scan.
    bool scanBeforeButtons = false;
    // Window events run, and progress is told, while a reply is awaited. Off where the
    // events could reach the port in between (the live stream's handlers, the poll).
    bool pumpsReplyWaits = true;
};

class Transfer {
public:
    Transfer(TransferEvents &events, const TransferPlan &plan, core::ErrorScope &es, TransferGuard &guard,
             int engineConfig);

    TransferEvents &events;
    core::ErrorScope &es;
    TransferGuard &guard;
    // The write commands' running trace.
    QString trace;

    // `text` with the time of day behind it.
    static QString stamped(const QString &text);
    void status(const QString &text) { events.setStatus(text); }
    void note(const QString &text) { events.appendNote(text); }
    void showTrace();

    // Opens the port, remembering how it was found; false ends the transfer with noPort().
    bool openPort();
    bool portWasOpen() const { return wasOpen_; }
    // The box is known, or answers the information query now (then a short pause).
    bool findBox();
    // The text a port that would not open shows, with its number.
    static QString failedOpeningText();
    // Ends on a port that would not open or a box that did not answer: the failure text,
    // the outcome flag, and (where the plan says so) the port scan once the flags are back
    // and the port this transfer opened is closed again.
    TransferResult noPort();
    // What becomes of a port a one-try opening opened, when the transfer ends.
    enum class Afterwards { StaysOpen, Closed };
    // Opens a closed port once with the chosen number and framing: no retries and no
    // status text.
    bool openPortOnce(Afterwards afterwards = Afterwards::StaysOpen);
    // Closes the port when this transfer opened it.
    void restorePort();
    // The port stays as the transfer leaves it.
    void leavePortOpen() { opened_ = false; }
    // The engine configuration row the box's firmware is checked against.
    int engineConfig() const { return engineConfig_; }
    // Holds another flag for part of the step.
    [[nodiscard]] TransferGuard hold(bool TransferState::*flag) {
        return TransferGuard(transferState().*flag);
    }
    // The error exit from here on: what an exception shows, instead of an error line.
    void onException(const QString &text) { exceptionText_ = text; }

private:
    friend class TransferRunner;
    const TransferPlan &plan_;
    int engineConfig_;
    bool wasOpen_ = true;
    bool opened_ = false;
    bool openingFailed_ = false;
    QString exceptionText_;
};

using TransferStep = std::function<TransferResult(Transfer &)>;

class TransferRunner {
public:
    // `engineConfig`: the engine configuration row the box's firmware is checked against.
    explicit TransferRunner(TransferEvents &events, int engineConfig = -1);

    TransferOutcome run(const TransferPlan &plan, const TransferStep &step);

private:
    TransferOutcome runNow(const TransferPlan &plan, const TransferStep &step);
    void runDeferred();

    TransferEvents &events_;
    int engineConfig_;
};

} // namespace boxlink
