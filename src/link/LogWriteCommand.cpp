// LOG WRITE: the log setup into the box's log-configuration memory.
#include "core/Context.h"
#include "link/LinkState.h"
#include "logging/LogState.h"
#include "core/ErrorScope.h"
#include "link/ConnectInfo.h"
#include "link/LogConfigWrite.h"
#include "link/PortControl.h"
#include "link/TransferNotes.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"
#include "link/TransferView.h"

namespace boxlink {

void Write_Logmem_bin_command_cmd_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write_logmem_bin"));

    es.step([&] { w.setTransferButtonsEnabled(false); });
    writeTrace() = "Write log mem started " + timeOfDay() + kLineBreak;
    es.step([&] { showDebugText(); });
    es.step([&] { w.setStatus(QStringLiteral("< Writing log mem >")); });
    link.Box_write_busy = true;

    const bool portWasOpen = link.MSComm1.portOpen();
    auto failurePath = [&] {
        link.Box_write_busy = false;
        link.Fast_write_busy = false;
        link.Box_write_error = true;
        const QString text = "< Failed to open COM" + QString::number(core::state().COM_port) + " >";
        es.step([&] { w.setStatus(text); });
        es.step([&] { appendDebugTxt(text + kLineBreak); });
        if (!portWasOpen) Control_MSComm(false);
        es.step([&] { w.setTransferButtonsEnabled(true); });
        es.step([&] { refreshPortList(); });
    };

    if (!Control_MSComm(true)) return failurePath();
    if (!link.Box_connected) {
        get_connect_info();
        if (!link.Box_connected) {
            writeTrace() += "Write log mem aborted " + timeOfDay() + kLineBreak;
            return failurePath();
        }
        Dummy_Wait();
    }

    const bool done = es.step([&] {
        link.Box_write_error = false;
        const bool written = Write_binX();
        link.Box_write_busy = false;
        if (!written || !link.Box_connected) {
            link.Box_write_error = true;
            writeTrace() +=
                (written ? QStringLiteral("No connection ") : QStringLiteral("Write logmem error ")) +
                kLineBreak;
            writeTrace() += "Write logmem aborted " + timeOfDay() + kLineBreak;
            w.setStatus("Write aborted " + timeOfDay());
            w.setLogVisible(true);
        } else {
            w.setStatus(link.Slave_present ? QStringLiteral("Write logmem finished, M&S ")
                                                    : QStringLiteral("Write logmem finished, M"));
            writeTrace() += (link.Slave_present ? QStringLiteral("Write logmem finished M&S ")
                                                : QStringLiteral("Write logmem finished M ")) +
                            timeOfDay();
            logging::state().Changed_LogMem_Sensors = false;
        }
        if (!portWasOpen) Control_MSComm(false);
        showDebugText();
        w.setTransferButtonsEnabled(true);
        link.Fast_write_busy = false;
    });
    if (done) return;
    link.Box_write_busy = false;
    link.Fast_write_busy = false;
    if (!portWasOpen) Control_MSComm(false);
    w.setTransferButtonsEnabled(true);
}

} // namespace boxlink
