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

// `tell`: asked on purpose, the answer shows in a message and the firmware alert is told again.
TransferResult infoStep(Transfer &t, bool tell) {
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
    if (tell) box.Firmware_alert_told.clear();
    t.es.step([&] { boxlink::get_connect_info(t.engineConfig()); });
    t.es.step([&] { t.restorePort(); });
    if (tell)
        t.es.step([&] {
            core::messages().show(box.Box_info_message, platform::Buttons::Ok, platform::Icon::None,
                                  QStringLiteral("Connected box info"));
        });
    return box.Box_connected ? TransferResult::Finished : TransferResult::Aborted;
}

void runInfo(bool tell) {
    transferRunner().run({.name = QStringLiteral("INFO"),
                          .label = QStringLiteral("Connect info"),
                          .holds = boxlink::Holds::Info,
                          // Its own failure is not recorded: WRITE asks the box itself then.
                          .forgetsFailedOpening = true,
                          .scanBeforeButtons = true},
                         [tell](Transfer &t) { return infoStep(t, tell); });
}

} // namespace

void CommPanel::Connect_Info_Click() {
    runInfo(!boxlink::boxState().Quiet_connect_info);
}

QString CommPanel::askBoxInfo() {
    runInfo(false);
    return boxlink::boxState().Box_info_message;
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
