// WRITE: the settings image bytes 0..1010 to the box in one block.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/CardImage.h"
#include "link/BlockWrite.h"
#include "link/ConnectInfo.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"

namespace boxlink {
namespace {

// The error counters (1011..1022) and the second kilobyte are never part of WRITE.
constexpr int kLastWrittenByte = 1010;
constexpr double kSettleAfterWrite = 1.0;

} // namespace

void Write_bin_command_cmd_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write settings"));

    TransferGuard writing(link.Box_write_busy, TransferGuard::Buttons::Off);
    writing.alsoClears(link.Fast_write_busy);
    writeTrace() = "Write started " + timeOfDay() + kLineBreak;
    es.step([&] { showDebugText(); });
    es.step([&] { w.setStatus("< Write started " + timeOfDay() + " >"); });

    bool portWasOpen = false;
    auto failurePath = [&](bool closePort) {
        writing.releaseFlags();
        link.Box_write_error = true;
        if (closePort) Control_MSComm(false);
        const QString text = "< Failed to open COM" + QString::number(core::state().COM_port) + " >";
        es.step([&] { w.setStatus(text); });
        es.step([&] { appendDebugTxt(text + kLineBreak); });
        es.step([&] { writing.buttonsBack(); });
        es.step([&] { refreshPortList(); });
    };

    if (view().portOpenFailed()) return failurePath(true);
    portWasOpen = link.MSComm1.portOpen();
    if (!Control_MSComm(true)) return failurePath(!portWasOpen);
    if (!link.Box_connected) {
        get_connect_info();
        if (!link.Box_connected) {
            writeTrace() += "Write aborted " + timeOfDay() + kLineBreak;
            return failurePath(!portWasOpen);
        }
        Dummy_Wait();
    }

    es.step([&] { w.setStatus(QStringLiteral("Writing... ")); });
    link.Box_write_error = false;
    const bool written = Write_bin(0, kLastWrittenByte);

    // The write flag is off for the settling wait; the delayed write's stays to the end.
    writing.releaseFlag();
    const bool closed = es.step([&] {
        Dummy_Wait_t(kSettleAfterWrite);
        if (!written || !link.Box_connected) {
            if (!written) {
                writeTrace() += "Write bin error " + kLineBreak;
                link.Box_write_error = true;
            } else {
                writeTrace() += "No connection " + kLineBreak;
            }
            writeTrace() += "Write aborted " + timeOfDay() + kLineBreak;
            w.setStatus("Write aborted " + timeOfDay());
            w.setLogVisible(true);
        } else {
            core::Clear_Err_Cardbyte();
            const QString who = link.Slave_present ? QStringLiteral("M&S ") : QStringLiteral("M");
            w.setStatus("Write finished, " + who);
            writeTrace() += (link.Slave_present ? QStringLiteral("Write finished M&S ")
                                                : QStringLiteral("Write finished M ")) +
                            timeOfDay();
        }
        if (!portWasOpen) Control_MSComm(false);
        showDebugText();
        writing.buttonsBack();
    });
    if (closed) return;
    // A failure in the closing steps ends WRITE here, never with the port held open.
    if (!portWasOpen) Control_MSComm(false);
}

} // namespace boxlink
