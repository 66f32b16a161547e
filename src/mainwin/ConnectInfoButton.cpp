// "Get system info": the information query on demand, with its message.
#include "core/Context.h"
#include "link/ConnectInfo.h"
#include "mainwin/CommPanel.h"
#include "ui/TransferPort.h"

namespace mainwin {
namespace {

using boxlink::Transfer;
using boxlink::TransferResult;

void forgetBox() {
    auto &link = boxlink::state();
    link.Box_info_message = QStringLiteral("No responce from system");
    link.Box_connected = false;
    link.Slave_present = false;
    link.Smartcard_present = false;
    link.Box_status1.clear();
    link.Box_status2.clear();
    link.Box_serial.clear();
    link.Box_firmware.clear();
    link.Box_dataset_ID.clear();
    link.Box_model = QStringLiteral("No system");
}

TransferResult infoStep(Transfer &t) {
    auto &link = boxlink::state();
    t.es.step([&] { t.status(QStringLiteral("< .... >")); });
    t.es.step([&] { t.events.setLog(QString()); });
    bool opened = false;
    t.es.step([&] { opened = t.openPort(); });
    if (!opened) {
        const TransferResult result = t.noPort();
        forgetBox();
        return result;
    }
    t.es.step([&] { link.MSComm1.input(); });
    t.es.step([&] { boxlink::get_connect_info(t.engineConfig()); });
    t.es.step([&] { t.restorePort(); });
    if (!link.Quiet_connect_info)
        t.es.step([&] {
            core::messages().show(link.Box_info_message, platform::Buttons::Ok, platform::Icon::None,
                                  QStringLiteral("Connected box info"));
        });
    return link.Box_connected ? TransferResult::Finished : TransferResult::Aborted;
}

} // namespace

void CommPanel::Connect_Info_Click() {
    transferRunner().run({.name = QStringLiteral("INFO"),
                          .label = QStringLiteral("Connect info"),
                          .holds = boxlink::Holds::Info,
                          // Its own failure is not recorded: WRITE asks the box itself then.
                          .forgetsFailedOpening = true,
                          .scanBeforeButtons = true},
                         infoStep);
}

void CommPanel::Connect_Info_MouseDown() {
    rs232_text.setText("<------>");
}

// A transfer that could not reach the box scans the ports again.
void CommPanel::Port_scan() {
    if (portScan)
        portScan();
    else
        ui::transferPort().scanPorts();
}

} // namespace mainwin
