// LOG WRITE: the log setup into the box's log-configuration memory.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/ConnectInfo.h"
#include "link/LinkState.h"
#include "link/LogConfigWrite.h"
#include "link/PortControl.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"
#include "logging/LogState.h"

namespace boxlink {

void Write_Logmem_bin_command_cmd_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;
    TransferView &w = view();
    core::ErrorScope es(QStringLiteral("Write_logmem_bin"));

    TransferGuard writing(link.Box_write_busy, TransferGuard::Buttons::Off);
    writing.alsoClears(link.Fast_write_busy);
    writeTrace() = "Write log mem started " + timeOfDay() + kLineBreak;
    es.step([&] { showDebugText(); });
    es.step([&] { w.setStatus(QStringLiteral("< Writing log mem >")); });

    const bool portWasOpen = link.MSComm1.portOpen();
    auto failurePath = [&] {
        writing.releaseFlags();
        link.Box_write_error = true;
        const QString text = "< Failed to open COM" + QString::number(core::state().COM_port) + " >";
        es.step([&] { w.setStatus(text); });
        es.step([&] { appendDebugTxt(text + kLineBreak); });
        if (!portWasOpen) Control_MSComm(false);
        es.step([&] { writing.buttonsBack(); });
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
        writing.releaseFlag();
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
        writing.buttonsBack();
    });
    if (done) return;
    if (!portWasOpen) Control_MSComm(false);
}

} // namespace boxlink
