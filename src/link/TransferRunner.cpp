/*
 * Takes a transfer from its plan to its outcome. `run` decides whether it starts, is refused or
 * waits for the poll; `runNow` then sets the flags, hands the step a `Transfer` and undoes
 * everything in a fixed order. The step opens the port through that `Transfer`, and its `noPort`
 * leaves the mark that brings the port scan after the step. Deferred transfers lie in the shared
 * transfer state until a poll's `run` has ended its own step and starts them.
 */
#include "link/TransferRunner.h"

#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "link/BoxState.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/TimeText.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

// Poll and Scan share one flag, so `Poll_holds_port` is what tells them apart in `run`. `none`
// belongs to the caller and must live as long as the guard that refers to it.
bool &flagOf(Holds holds, bool &none) {
    auto &transfers = transferState();
    switch (holds) {
    case Holds::Read:
        return transfers.Box_read_busy;
    case Holds::Write:
        return transfers.Box_write_busy;
    case Holds::Info:
        return transfers.Box_info_busy;
    case Holds::Poll:
    case Holds::Scan:
        return transfers.Connection_check_busy;
    case Holds::Card:
        return transfers.Card_busy;
    case Holds::FastWrite:
        return transfers.Fast_write_busy;
    case Holds::Nothing:
        break;
    }
    return none;
}

// Window events run, and the reply's progress is told, while a request of the
// transfer waits: a window closed meanwhile goes now, not when the reply is in.
class ReplyWaits {
public:
    // The earlier handler is kept and put back at the end, so a transfer run inside another one's
    // wait doesn't leave the outer one without its progress.
    explicit ReplyWaits(TransferEvents &events) : before_(std::move(transferState().duringReplyWait)) {
        transferState().duringReplyWait = [&events](int received, int expected) {
            events.progress(received, expected);
            core::clock().processEvents();
        };
    }
    ~ReplyWaits() { transferState().duringReplyWait = std::move(before_); }
    ReplyWaits(const ReplyWaits &) = delete;
    ReplyWaits &operator=(const ReplyWaits &) = delete;

private:
    std::function<void(int, int)> before_;
};

QString exceptionDescriptionOf(const std::exception &e) {
    if (const auto *failure = dynamic_cast<const core::Failure *>(&e)) return failure->description();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

Transfer::Transfer(TransferEvents &events, const TransferPlan &plan, core::ErrorScope &es,
                   TransferGuard &guard, int engineConfig)
    : events(events), es(es), guard(guard), plan_(plan), engineConfig_(engineConfig) {}

QString Transfer::stamped(const QString &text) {
    return text + timeOfDay();
}

void Transfer::showTrace() {
    events.setTrace(trace);
    events.setLog(trace);
}

bool Transfer::openPort() {
    wasOpen_ = portState().MSComm1.portOpen();
    // Set before the attempt, so `restorePort` also closes after an opening that failed; a port
    // found open stays open.
    opened_ = !wasOpen_;
    return Control_MSComm(true);
}

bool Transfer::openPortOnce(Afterwards afterwards) {
    wasOpen_ = portState().MSComm1.portOpen();
    opened_ = !wasOpen_ && afterwards == Afterwards::Closed;
    return openPortWithoutRetries();
}

bool Transfer::findBox() {
    auto &box = boxState();
    if (box.Box_connected) return true;
    es.step([&] { get_connect_info(engineConfig_); });
    // The flag is read again because the connect exchange reports its success only there.
    if (!box.Box_connected) return false;
    Dummy_Wait();
    return true;
}

QString Transfer::failedOpeningText() {
    return "< Failed to open COM" + QString::number(core::state().COM_port) + " >";
}

TransferResult Transfer::noPort() {
    // The scan isn't started here, while the busy flag is still held: `openingFailed_` asks
    // `runNow` for it once the step has returned.
    auto &transfers = transferState();
    const QString text = failedOpeningText();
    if (plan_.errorFlag) transfers.*plan_.errorFlag = true;
    if (plan_.recordsFailedOpening) transfers.Port_open_failed = true;
    openingFailed_ = true;
    es.step([&] { status(text); });
    if (plan_.notesFailedOpening) es.step([&] { note(text + kLineBreak); });
    return TransferResult::NoPort;
}

void Transfer::restorePort() {
    if (!opened_) return;
    // Cleared first, so a step may restore the port itself and the call in `runNow` then does
    // nothing.
    opened_ = false;
    Control_MSComm(false);
}

TransferRunner::TransferRunner(TransferEvents &events, int engineConfig)
    : events_(events), engineConfig_(engineConfig) {}

TransferOutcome TransferRunner::run(const TransferPlan &plan, const TransferStep &step) {
    auto &transfers = transferState();
    if (plan.holds != Holds::Poll && transfers.Connection_check_busy) {
        // The port scan holds the port: asked again by the user, not queued behind it.
        if (!transfers.Poll_holds_port) return {TransferResult::Refused};
        // The poll yields: this transfer starts as soon as its step ends.
        transfers.Deferred_transfers.push_back([events = &events_, config = engineConfig_, plan, step] {
            // The runner first asked may be gone by now, so a new one works from copies of the
            // plan and step. The events object is kept by pointer and must still exist.
            TransferRunner(*events, config).run(plan, step);
        });
        return {TransferResult::Deferred};
    }
    if (plan.refusedInsideTransfers && transfers.transferBusy()) return {TransferResult::Refused};
    const TransferOutcome outcome = runNow(plan, step);
    // Only after `runNow` has returned and its guards have given the poll's flags back; before
    // that, `run` would defer the same transfers again.
    if (plan.holds == Holds::Poll) runDeferred();
    return outcome;
}

TransferOutcome TransferRunner::runNow(const TransferPlan &plan, const TransferStep &step) {
    auto &transfers = transferState();
    core::ErrorScope es(plan.label);
    bool none = false;
    TransferGuard guard(flagOf(plan.holds, none), plan.buttons);
    bool notPolling = false;
    const TransferGuard polling(plan.holds == Holds::Poll ? transfers.Poll_holds_port : notPolling);
    if (plan.alsoClears) guard.alsoClears(transfers.*plan.alsoClears);
    std::optional<ReplyWaits> waits;
    if (plan.pumpsReplyWaits) waits.emplace(events_);
    Transfer t(events_, plan, es, guard, engineConfig_);
    if (plan.forgetsFailedOpening) transfers.Port_open_failed = false;

    // Stays so when the step throws, since the assignment below is then never reached.
    TransferResult result = TransferResult::Failed;
    try {
        result = step(t);
    } catch (const std::exception &e) {
        if (plan.errorFlag) transfers.*plan.errorFlag = true;
        // A step's own error exit shows its text and writes no line; any other exception
        // is the transfer's error line, under the plan's label.
        if (t.exceptionText_.isEmpty())
            es.record(exceptionDescriptionOf(e));
        else
            es.step([&] { events_.setStatus(t.exceptionText_); });
    }
    // Freed before the scan and `finished`: a transfer they start through `run` could otherwise be
    // refused or deferred because of this one.
    guard.releaseFlags();
    // Closed before the scan, never after it: the port stays as the scan leaves it.
    es.step([&] { t.restorePort(); });
    // Scanned once, by the transfer that met the failure (not by one around it).
    if (t.openingFailed_ && plan.scansPorts) {
        // Without `scanBeforeButtons` the buttons are on during the scan, and the later call finds
        // nothing left to do.
        if (!plan.scanBeforeButtons) es.step([&] { guard.buttonsBack(); });
        es.step([&] { events_.portScan(); });
    }
    es.step([&] { guard.buttonsBack(); });
    es.step([&] { events_.finished(plan.name, {result, t.openingFailed_}); });
    return {result, t.openingFailed_};
}

void TransferRunner::runDeferred() {
    auto &pending = transferState().Deferred_transfers;
    // Tested anew each round: with two waiting, if the first leaves a connection check busy, the
    // second stays queued for the end of a later poll.
    while (!pending.empty() && !transferState().Connection_check_busy) {
        const auto next = std::move(pending.front());
        // Removed before it runs, because the call may itself append to this list.
        pending.erase(pending.begin());
        next();
    }
}

} // namespace boxlink
