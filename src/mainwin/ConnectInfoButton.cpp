// "Get system info": the information query on demand, with its message.
#include "core/Context.h"
#include "link/BoxState.h"
#include "link/ConnectInfo.h"
#include "link/PortState.h"
#include "mainwin/CommPanel.h"
#include "ui/TransferPort.h"

namespace mainwin {
namespace {

using boxlink::Transfer;
using boxlink::TransferResult;

void forgetBox() {
    auto &box = boxlink::boxState();
    box.Box_info_message = QStringLiteral("No responce from system");
    box.Box_connected = false;
    box.Slave_present = false;
    box.Smartcard_present = false;
    box.Box_status1.clear();
    box.Box_status2.clear();
    box.Box_serial.clear();
    box.Box_firmware.clear();
    box.Box_dataset_ID.clear();
    box.Box_model = QStringLiteral("No system");
}

TransferResult infoStep(Transfer &t) {
    auto &box = boxlink::boxState();
    t.es.step([&] { t.status(QStringLiteral("< .... >")); });
    t.es.step([&] { t.events.setLog(QString()); });
    bool opened = false;
    t.es.step([&] { opened = t.openPort(); });
    if (!opened) {
        const TransferResult result = t.noPort();
        forgetBox();
        return result;
    }
    t.es.step([&] { boxlink::portState().MSComm1.input(); });
    // Asked on purpose, the box's information tells its firmware alert again.
    if (!box.Quiet_connect_info) box.Firmware_alert_told.clear();
    t.es.step([&] { boxlink::get_connect_info(t.engineConfig()); });
    t.es.step([&] { t.restorePort(); });
    if (!box.Quiet_connect_info)
        t.es.step([&] {
            core::messages().show(box.Box_info_message, platform::Buttons::Ok, platform::Icon::None,
                                  QStringLiteral("Connected box info"));
        });
    return box.Box_connected ? TransferResult::Finished : TransferResult::Aborted;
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
