// ERR READ: the error counters of the master box and of its slave, and the
// "ERROR CODE" indicators that follow them.
#include "link/BoxState.h"
#include "link/ErrorCounters.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/Waits.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "ui/OnlinePort.h"

namespace mainwin {
namespace {

using boxlink::kLineBreak;
using boxlink::Transfer;
using boxlink::TransferResult;

struct Dump {
    enum class Outcome { Read, TimedOut, NoLead } outcome = Outcome::TimedOut;
    boxlink::CounterBytes counters{};
};

// The counter bytes of the dump the box sends after "r" + `command`.
Dump readDump(const QString &command, QChar lead) {
    // The outcome starts as TimedOut with zeroed counters, so the early return below needs no
    // assignment; the counters mean something only when the outcome is Read.
    Dump dump;
    QString reply;
    // The answer to "r" is not checked; only the reply to the command that follows decides the
    // outcome.
    boxlink::Send_Wait_Rec(QStringLiteral("r"), 0.2, 1, reply);
    if (!boxlink::Send_Wait_Rec(command, 1.0, boxlink::kDumpReplyLength, reply)) return dump;
    const std::optional<QString> digits = boxlink::dumpDigits(reply, lead);
    if (!digits) {
        // A reply did arrive but gave no digits behind the lead character. It is kept apart from a
        // timeout because readCounters() treats the two differently for the master.
        dump.outcome = Dump::Outcome::NoLead;
        return dump;
    }
    dump.outcome = Dump::Outcome::Read;
    dump.counters = boxlink::countersFromDigits(*digits);
    return dump;
}

void store(std::array<uint8_t, boxlink::kErrorCounterArraySize> &counters,
           const boxlink::CounterBytes &bytes) {
    // Slots below kFirstErrorCounter keep their values, so the array index of a counter is also
    // the number that the write command uses for it.
    std::copy(bytes.begin(), bytes.end(), counters.begin() + boxlink::kFirstErrorCounter);
}

// The label, the menu entry and the online window's menu show one state, so they are switched
// together here.
void showIndicators(MainShell &w, bool shown) {
    w.comm().showErrorCodeLabel(shown);
    w.menus().mnu_Error_Code.setVisible(shown);
    ui::onlinePort().setErrorCodeMenuVisible(shown);
}

void reportAborted(Transfer &t) {
    t.note(Transfer::stamped("EE Read aborted ") + kLineBreak);
    t.status(Transfer::stamped("EERead aborted "));
}

// Unanswered means the master stayed silent, or verify mode skipped the read; it logs no abort and
// the command still ends as Finished. Failed is the only value that aborts it.
enum class CountersRead { Read, Unanswered, Failed };

// Master and (when present) slave counters; a slave dump that is missing or misframed
// is a failure, not counters read from the wrong digits.
CountersRead readCounters() {
    auto &box = boxlink::boxState();
    const Dump master = readDump(QStringLiteral("d"), QLatin1Char('@'));
    if (master.outcome == Dump::Outcome::TimedOut) return CountersRead::Unanswered;
    if (master.outcome == Dump::Outcome::NoLead) return CountersRead::Failed;
    // The master is stored before the slave is asked. If the slave then fails, the new master
    // counters stay, the slave's old ones remain, and the indicators are not touched.
    store(box.Error_counters_master, master.counters);
    if (!box.Slave_present) {
        // Without a slave its counters are zeroed, so counts left from an earlier read cannot keep
        // the indicators lit.
        store(box.Error_counters_slave, boxlink::CounterBytes{});
        return CountersRead::Read;
    }
    const Dump slave = readDump(QStringLiteral("s"), QLatin1Char('#'));
    // A silent slave counts as a failure here, unlike a silent master, because the box has already
    // answered once.
    if (slave.outcome != Dump::Outcome::Read) return CountersRead::Failed;
    store(box.Error_counters_slave, slave.counters);
    return CountersRead::Read;
}

CountersRead takeCounters(MainShell &w, Transfer &t) {
    const auto &box = boxlink::boxState();
    const QString started = Transfer::stamped("EE Read started ");
    t.events.setLog(started + kLineBreak);
    t.status(started);
    t.onException(QStringLiteral("< Card byte error >"));
    const CountersRead read = readCounters();
    if (read == CountersRead::Failed) reportAborted(t);
    // The indicators change only after a complete read; an unanswered or failed one leaves them as
    // they were.
    if (read == CountersRead::Read) {
        showIndicators(w, boxlink::hasCounts(box.Error_counters_master) ||
                              boxlink::hasCounts(box.Error_counters_slave));
        t.note(Transfer::stamped("EE Read finished ") + kLineBreak);
        t.status(Transfer::stamped("EERead finished "));
    }
    t.restorePort();
    return read;
}

// The flag goes back before the box gets a second to settle.
TransferResult settle(MainShell &w, Transfer &t, TransferResult result) {
    t.guard.releaseFlag();
    w.comm().Read_verify_mode = false;
    t.es.step([] { boxlink::Dummy_Wait_t(1.0); });
    return result;
}

TransferResult errReadStep(MainShell &w, Transfer &t) {
    const VerifyModeEnds ends{w.comm().Read_verify_mode};
    if (!t.openPort()) return t.noPort();
    QString reply;
    // The reply text is not examined; the Box_connected flag read right afterwards decides whether
    // to go on.
    t.es.step([&] { boxlink::Send_Wait_Rec(QStringLiteral("Q"), 0.5, 1, reply); });
    if (!boxlink::boxState().Box_connected) {
        // No box known: nothing asked, nothing redrawn, the port stays open.
        reportAborted(t);
        t.leavePortOpen();
        return settle(w, t, TransferResult::Aborted);
    }
    // In verify mode no counters are requested, yet the views below are still redrawn and the
    // result is Finished.
    const CountersRead read = w.comm().Read_verify_mode ? CountersRead::Unanswered : takeCounters(w, t);
    // takeCounters() has already restored the port when it ran to its end; this call also covers
    // the verify-mode path, which skips it.
    t.es.step([&] { t.restorePort(); });
    // Replaces the card-byte label set in takeCounters(), so an exception from here on is reported
    // as one of the redraw.
    t.onException(QStringLiteral("< Error in updateing >"));
    w.Update_All();
    w.Update_Tabs();
    w.Update_All();
    return settle(w, t, read == CountersRead::Failed ? TransferResult::Aborted : TransferResult::Finished);
}

} // namespace

void CommPanel::EE_Read_Settings_Click() {
    transferRunner().run({.name = QStringLiteral("ERR READ"),
                          .label = QStringLiteral("Read Settings"),
                          .refusedInsideTransfers = true,
                          .forgetsFailedOpening = true,
                          .recordsFailedOpening = true},
                         [this](Transfer &t) { return errReadStep(main_, t); });
}

} // namespace mainwin
