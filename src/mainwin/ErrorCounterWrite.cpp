// ERR WRITE: the master's error counters back into the box's memory, one hexadecimal
// digit at a time, each echoed; used to clear the counters.
#include "core/Context.h"
#include "link/BoxState.h"
#include "link/ErrorCounters.h"
#include "link/Hex.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"
#include "link/Waits.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainShell.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

// Counts failed passes, not restarts: the fourth failure ends the loop, so there are at most three
// restarts.
constexpr int kMaxFailedAttempts = 4;
using boxlink::kLineBreak;
using boxlink::Transfer;
using boxlink::TransferResult;

// Returns whatever text came in, even when the wait failed. A caller that does not pass `answered`
// cannot tell a timeout from an answer except by that text.
QString request(const QString &command, double wait, int length, bool *answered = nullptr) {
    QString reply;
    const bool ok = boxlink::Send_Wait_Rec(command, wait, length, reply);
    if (answered) *answered = ok;
    return reply;
}

// One pass over the counter bytes; false at the first byte the box does not confirm.
bool writeCounters(Transfer &t, int &byteCount) {
    // The start position goes out once, as four hexadecimal digits. The data bytes after it carry
    // no position of their own, so the loop must send them in ascending order without gaps, and a
    // retry must begin again from here.
    request(QStringLiteral("b"), 0.5, 1);
    request(QStringLiteral("w"), 0.5, 2);
    for (QChar digit : boxlink::dec2hex(boxlink::kFirstErrorCounter, 4))
        request(QString(digit), 0.5, 1);
    for (int k = boxlink::kFirstErrorCounter; k <= boxlink::kLastErrorCounter; ++k) {
        // Counted before the byte is confirmed, so after a failed pass the count includes the byte
        // that failed.
        ++byteCount;
        const QString digits = boxlink::dec2hex(boxlink::boxState().Error_counters_master[size_t(k)], 2);
        const QString first = request(digits.left(1), 0.3, 1);
        // Only this second reply is tested. For the value 37 the digits are "2" and "5", and the
        // byte counts as written when the reply reads "5w", with the "w" at index 1. A reply
        // without "w", or with it in front, fails the pass.
        const QString second = request(digits.mid(1, 1), 1.5, 2);
        // The box echoes the digit and confirms the byte with "w".
        if (second.indexOf(QLatin1Char('w')) != 1) {
            t.trace += "B: " + QString::number(k) + "  W_ERR " + first + " " + second + kLineBreak;
            return false;
        }
        // Pending events are handled between bytes, so other handlers can run in the middle of a
        // pass; each byte is read from the box state only when its turn comes.
        core::clock().processEvents();
    }
    return true;
}

// Sent after every pass, failed ones included. Whether "e" is answered only changes the trace
// text; it does not affect the result of the write.
void finishWrite(Transfer &t) {
    request(QStringLiteral("$"), 0.5, 4);
    request(QStringLiteral("u"), 1.5, 1);
    bool finished = false;
    const QString answer = request(QStringLiteral("e"), 1.5, 2, &finished);
    t.trace += (finished ? QStringLiteral("UE OK ") : QStringLiteral("UE error ")) + answer + kLineBreak;
}

// Up to four attempts; the byte count of the last one.
int writeWithRetries(Transfer &t) {
    auto &transfers = boxlink::transferState();
    int failedAttempts = 0;
    for (;;) {
        // Cleared for each attempt, so after the loop the flag tells how the last pass went, not
        // whether an earlier one failed.
        transfers.Box_write_error = false;
        int byteCount = 0;
        bool written = true;
        t.es.step([&] { written = writeCounters(t, byteCount); });
        if (!written) {
            transfers.Box_write_error = true;
            ++failedAttempts;
        }
        t.es.step([&] { finishWrite(t); });
        t.note(t.trace);
        // Failures one to three fall through to the restart note; at the fourth, 4 >= 4 returns
        // with Box_write_error still set, which is how the callers learn of it.
        if (written || failedAttempts >= kMaxFailedAttempts) return byteCount;
        t.note("Write_W_Error. Restart write " + QString::number(failedAttempts) + kLineBreak);
    }
}

void showOutcome(MainShell &w, Transfer &t, int byteCount) {
    const auto &transfers = boxlink::transferState();
    if (transfers.Box_write_error) {
        const QString aborted = Transfer::stamped("EE Write aborted ");
        t.note(aborted);
        t.status(aborted);
        t.events.setLogVisible(true);
        t.es.step([&] { boxlink::view().setDeveloperTrace(w.transferLog().text()); });
        return;
    }
    // The slave's presence only selects the wording; writeCounters() sends the master's array
    // either way.
    const bool both = boxlink::boxState().Slave_present;
    t.status(both ? QStringLiteral("EE Write finished, M&S ") : QStringLiteral("EE Write finished, M"));
    t.note(QString::number(byteCount) +
           Transfer::stamped(both ? " EE Write finished M&S " : "byte EE Write finished M "));
    // Reached only after a successful write, since the abort branch has already returned.
    if (transfers.Clearing_error_codes)
        core::messages().show(QStringLiteral("All error codes are cleared"), platform::Buttons::Ok,
                              platform::Icon::Information);
}

TransferResult errWriteStep(MainShell &w, Transfer &t) {
    t.status(QStringLiteral("EE Writing... "));
    if (!t.openPort()) return t.noPort();
    t.es.step([&] { request(QStringLiteral("Q"), 0.5, 1); });
    const int byteCount = writeWithRetries(t);
    // The trace is handed over before showOutcome(), which on an abort makes the log visible.
    t.events.setTrace(t.trace);
    t.guard.releaseFlag();
    showOutcome(w, t, byteCount);
    t.guard.releaseFlags();
    t.es.step([&] { t.restorePort(); });
    t.es.step([] { boxlink::Dummy_Wait_t(1.0); });
    // The verdict comes from the flag left by the last attempt; the byte count serves only the
    // finishing note.
    return boxlink::transferState().Box_write_error ? TransferResult::Aborted : TransferResult::Finished;
}

} // namespace

// True only for a write that finished; any other result gives false, so a caller can tell whether
// the counters reached the box.
bool CommPanel::EE_Write_Settings_Fast_Click() {
    return transferRunner()
               .run({.name = QStringLiteral("ERR WRITE"),
                     .label = QStringLiteral("Write settings fast "),
                     .holds = boxlink::Holds::Write,
                     .alsoClears = &boxlink::TransferState::Fast_write_busy,
                     .refusedInsideTransfers = true,
                     // A port that will not open ends it quietly: no scan.
                     .scansPorts = false},
                    [this](Transfer &t) {
                        t.events.setLog(Transfer::stamped("EE Write started ") + kLineBreak);
                        t.events.setTrace(QString());
                        return errWriteStep(main_, t);
                    })
               .result == TransferResult::Finished;
}

} // namespace mainwin
