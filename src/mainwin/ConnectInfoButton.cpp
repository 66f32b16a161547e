// "Get system info": the information query on demand, with its message.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/ConnectInfo.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/TransferGuard.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Commands.h"
#include "ui/Env.h"

namespace mainwin {

void BoostProgMain::Connect_Info_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;
    core::ErrorScope es("Connect info");
    Port_open_failed = false;
    es.step([&] { rs232_text.setText("< .... >"); });
    es.step([&] { Debug_txt.setText(QString()); });
    boxlink::TransferGuard querying(link.Box_info_busy, boxlink::TransferGuard::Buttons::Off);

    const bool wasOpen = link.MSComm1.portOpen();
    bool opened = false;
    es.step([&] { opened = boxlink::Control_MSComm(true); });
    if (opened) {
        es.step([&] { link.MSComm1.input(); });
        es.step([] { boxlink::get_connect_info(); });
        if (!wasOpen) es.step([] { boxlink::Control_MSComm(false); });
        if (!link.Quiet_connect_info)
            es.step([&] {
                core::messages().show(link.Box_info_message, platform::Buttons::Ok, platform::Icon::None,
                                      QStringLiteral("Connected box info"));
            });
        return;
    }

    es.step(
        [&] { rs232_text.setText("< Failed to open COM" + QString::number(core::state().COM_port) + " >"); });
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
    // Cleared before the port scan: the scan probes only while no query holds the port.
    querying.releaseFlag();
    es.step([] { ui::commands().scanPorts(); });
}

void BoostProgMain::Connect_Info_MouseDown() {
    rs232_text.setText("<------>");
}

// A transfer that could not reach the box scans the ports again.
void BoostProgMain::Port_scan() {
    if (portScan)
        portScan();
    else
        ui::commands().scanPorts();
}

} // namespace mainwin
