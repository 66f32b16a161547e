// WRITE: the settings image bytes 0..1010 to the box in one block.
#include "core/Context.h"
#include "link/LinkState.h"
#include "image/CardImage.h"
#include "core/ErrorScope.h"
#include "link/BlockWrite.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/TransferNotes.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"
#include "link/TransferView.h"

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

    es.step([&] { w.setTransferButtonsEnabled(false); });
    link.Box_write_busy = true;
    writeTrace() = "Write started " + timeOfDay() + kLineBreak;
    es.step([&] { showDebugText(); });
    es.step([&] { w.setStatus("< Write started " + timeOfDay() + " >"); });

    bool portWasOpen = false;
    auto failurePath = [&](bool closePort) {
        link.Box_write_busy = false;
        link.Fast_write_busy = false;
        link.Box_write_error = true;
        if (closePort) Control_MSComm(false);
        const QString text = "< Failed to open COM" + QString::number(core::state().COM_port) + " >";
        es.step([&] { w.setStatus(text); });
        es.step([&] { appendDebugTxt(text + kLineBreak); });
        es.step([&] { w.setTransferButtonsEnabled(true); });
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

    const bool closed = es.step([&] {
        link.Box_write_busy = false;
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
        w.setTransferButtonsEnabled(true);
        link.Fast_write_busy = false;
    });
    if (closed) return;
    // A failure in the closing steps ends WRITE here, but never with the buttons off.
    link.Box_write_busy = false;
    link.Fast_write_busy = false;
    if (!portWasOpen) Control_MSComm(false);
    w.setTransferButtonsEnabled(true);
}

} // namespace boxlink
