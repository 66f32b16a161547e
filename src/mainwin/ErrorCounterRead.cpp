// ERR READ: the error counters of the master box and of its slave, and the
// "ERROR CODE" indicators that follow them.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/ErrorCounters.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/Request.h"
#include "link/TimeText.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/Waits.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Commands.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

using boxlink::kLineBreak;

struct Dump {
    enum class Outcome { Read, TimedOut, NoLead } outcome = Outcome::TimedOut;
    boxlink::CounterBytes counters{};
};

// The counter bytes of the dump the box sends after "r" + `command`.
Dump readDump(const QString &command, QChar lead) {
    Dump dump;
    QString reply;
    boxlink::Send_Wait_Rec(QStringLiteral("r"), 0.2, 1, reply);
    if (!boxlink::Send_Wait_Rec(command, 1.0, boxlink::kDumpReplyLength, reply)) return dump;
    const std::optional<QString> digits = boxlink::dumpDigits(reply, lead);
    if (!digits) {
        dump.outcome = Dump::Outcome::NoLead;
        return dump;
    }
    dump.outcome = Dump::Outcome::Read;
    dump.counters = boxlink::countersFromDigits(*digits);
    return dump;
}

void store(std::array<uint8_t, boxlink::kErrorCounterArraySize> &counters,
           const boxlink::CounterBytes &bytes) {
    std::copy(bytes.begin(), bytes.end(), counters.begin() + boxlink::kFirstErrorCounter);
}

void showIndicators(BoostProgMain &w, bool shown) {
    w.ErrCode_label[0].setVisible(shown);
    w.mnu_Error_Code.setVisible(shown);
    ui::commands().setErrorCodeMenuVisible(shown);
}

} // namespace

void BoostProgMain::EE_Read_Settings_Click() {
    auto &link = boxlink::state();
    // Started from another window, it could cut into a transfer waiting on the port.
    if (link.transferBusy()) return;

    core::ErrorScope es("Read Settings");
    const auto appendLog = boxlink::appendDebugTxt;
    auto reportAborted = [&] {
        appendLog("EE Read aborted " + boxlink::timeOfDay() + kLineBreak);
        rs232_text.setText("EERead aborted " + boxlink::timeOfDay());
    };
    Port_open_failed = false;
    boxlink::TransferGuard reading(link.Box_read_busy, boxlink::TransferGuard::Buttons::Off);
    auto endTransfer = [&] {
        Read_verify_mode = false;
        reading.releaseFlag();
    };

    const bool wasOpen = link.MSComm1.portOpen();
    if (!boxlink::Control_MSComm(true)) {
        rs232_text.setText("< Failed to open COM" + QString::number(core::state().COM_port) + " >");
        Port_open_failed = true;
        endTransfer();
        reading.buttonsBack();
        es.step([&] { Port_scan(); });
        return;
    }
    QString reply;
    es.step([&] { boxlink::Send_Wait_Rec(QStringLiteral("Q"), 0.5, 1, reply); });

    if (!link.Box_connected) {
        // No box known: nothing asked, nothing redrawn, the port stays open.
        reportAborted();
    } else {
        if (!Read_verify_mode) {
            const QString started = "EE Read started " + boxlink::timeOfDay();
            Debug_txt.setText(started + kLineBreak);
            rs232_text.setText(started);
            try {
                const Dump master = readDump(QStringLiteral("d"), QLatin1Char('@'));
                if (master.outcome == Dump::Outcome::NoLead) {
                    reportAborted();
                } else if (master.outcome == Dump::Outcome::Read) {
                    store(link.Error_counters_master, master.counters);
                    bool slaveRead = true;
                    if (link.Slave_present) {
                        // A slave dump that is missing or misframed is a failure, not
                        // counters read from the wrong digits.
                        const Dump slave = readDump(QStringLiteral("s"), QLatin1Char('#'));
                        slaveRead = slave.outcome == Dump::Outcome::Read;
                        if (slaveRead) store(link.Error_counters_slave, slave.counters);
                    } else {
                        store(link.Error_counters_slave, boxlink::CounterBytes{});
                    }
                    if (slaveRead) {
                        showIndicators(*this, boxlink::hasCounts(link.Error_counters_master) ||
                                                  boxlink::hasCounts(link.Error_counters_slave));
                        appendLog("EE Read finished " + boxlink::timeOfDay() + kLineBreak);
                        rs232_text.setText("EERead finished " + boxlink::timeOfDay());
                    } else {
                        reportAborted();
                    }
                }
                if (!wasOpen) boxlink::Control_MSComm(false);
            } catch (const std::exception &) {
                rs232_text.setText(QStringLiteral("< Card byte error >"));
                endTransfer();
                return;
            }
        } else if (!wasOpen) {
            es.step([&] { boxlink::Control_MSComm(false); });
        }
        try {
            Update_All();
            Update_Tabs();
            Update_All();
        } catch (const std::exception &) {
            rs232_text.setText(QStringLiteral("< Error in updateing >"));
            endTransfer();
            return;
        }
    }

    endTransfer();
    es.step([&] { boxlink::Dummy_Wait_t(1.0); });
}

} // namespace mainwin
