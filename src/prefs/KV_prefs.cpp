#include "prefs/KV_prefs.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "link/BoxState.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "prefs/PrefsState.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"
#include "ui/RefreshPort.h"

namespace prefs {
using namespace boxlink;
namespace {

const QString kUsbDescription = QStringLiteral("USB Serial Port");
// Highest port of the fixed list that stands in when the system's ports cannot be listed.
constexpr int kFixedPorts = 16;

} // namespace

KV_prefs::KV_prefs() : ui::Form("KV_prefs") {
    buildControls();
    setCaption("PC Settings");
    setWidth(5880);
    setHeight(3840);
}

void KV_prefs::Form_Load() {
    setCaption(core::state().Title_prefix + "PC settings");
}

bool KV_prefs::Form_QueryUnload() {
    if (core::state().Exiting) return true;
    hide();
    return false;
}

void KV_prefs::Form_Activate() {
    auto &stream = boxlink::streamState();
    core::ErrorScope es(""); // the window reports nothing
    es.step([&] { Text1.setText(core::state().Card_data_dir); });

    // Streaming, or a transfer waiting inside its exchange: a probe would send on that
    // port and close it under its owner, so only the list is rebuilt.
    if (stream.Box_Online || stream.Logging_busy || boxlink::transferState().transferBusy()) {
        es.step([&] { listPorts(false); });
        return;
    }

    // Holds the poll's flag without yielding: a transfer asked meanwhile is refused.
    const boxlink::TransferPlan scan{.name = QStringLiteral("PORT SCAN"),
                                     .label = QString(),
                                     .holds = boxlink::Holds::Scan,
                                     .buttons = boxlink::TransferGuard::Buttons::Leave,
                                     .scansPorts = false,
                                     .pumpsReplyWaits = false};
    boxlink::TransferRunner(boxlink::view()).run(scan, [this](boxlink::Transfer &t) {
        bool found = false;
        t.es.step([&] { found = listPorts(true); });
        if (found) t.es.step([&] { probeBox(t); });
        t.es.step([&] { showConnection(); });
        return boxlink::boxState().Box_connected ? boxlink::TransferResult::Finished
                                                 : boxlink::TransferResult::Aborted;
    });
}

bool KV_prefs::listPorts(bool mayswap) {
    Serial_port_list = std::make_unique<clsSerialPortList>();
    clsSerialPortList &ports = *Serial_port_list;
    ports.EnumerateList(kFixedPorts, false, false, false);

    Combo1.clear();
    int usbCount = 0;
    int lastUsb = 0;
    for (int k = 1; k <= ports.PortCount(); ++k) {
        const clsSerialPort &p = ports.port(k);
        if (p.COMx <= kFixedPorts && p.Description == kUsbDescription) {
            Combo1.addItem(p.COMxString() + "  " + p.Description);
            ++usbCount;
            lastUsb = p.COMx;
        } else {
            Combo1.addItem("Other com port " + p.COMxString() + "  " + p.Description);
        }
    }

    bool found = false;
    for (int k = 1; k <= ports.PortCount(); ++k) {
        if (ports.port(k).COMx == core::state().COM_port) {
            Combo1.setListIndex(k - 1);
            found = true;
        }
    }
    if (found || !mayswap) return found;

    // One USB adapter and the stored port gone: the adapter is taken to be the box's.
    if (usbCount == 1) {
        for (int k = 1; k <= ports.PortCount(); ++k) {
            if (ports.port(k).COMx != lastUsb) continue;
            core::state().COM_port = lastUsb;
            Combo1.setListIndex(k - 1);
            found = true;
            debugModeBox("Did not find selected COM-port. But swap to " + ports.port(k).COMxString());
        }
    }
    debugModeBox("Did not find selected COM-port. Please check again");
    return found;
}

void KV_prefs::probeBox(boxlink::Transfer &t) {
    auto &port = boxlink::portState().MSComm1;
    // The connection poll skips while an information query holds the port; without
    // this its tick inside the query's waits would ask the box a second time.
    const auto querying = t.hold(&boxlink::TransferState::Box_info_busy);
    auto &es = t.es;
    es.step([&] { t.openPort(); });
    es.step([&] { port.input(); });
    es.step([&] { core::clock().processEvents(); });
    es.step([] { get_connect_info(ui::choicesPort().chosenEngineConfig()); });
    // Closed whether or not it was open before.
    if (port.portOpen()) es.step([] { Control_MSComm(false); });
}

void KV_prefs::showConnection() {
    ui::MainDisplays &main = ui::mainDisplays();
    core::ErrorScope es("");
    if (boxlink::boxState().Box_connected && Combo1.listIndex() >= 0) {
        const QString port = QString::number(core::state().COM_port);
        es.step([&] { main.setConnectionCaption(boxlink::boxState().Box_model + " connected COM" + port); });
        es.step([&] { main.setConnectionEnabled(true); });
        es.step([&] { core::Write_ini_value(QStringLiteral("comport1"), port); });
        es.step([&] { main.setEngineCaption(QStringLiteral("Engine off")); });
        return;
    }
    es.step([&] { main.setConnectionCaption(QStringLiteral("System not connected")); });
    es.step([&] { main.setEngineCaption(QString()); });
    es.step([&] { main.setConnectionEnabled(false); });
    es.step([&] { main.setEngineEnabled(false); });
}

void KV_prefs::ApplyButton_Click() {
    core::ErrorScope es("");
    const int i = Combo1.listIndex();
    if (i != -1 && Serial_port_list)
        es.step([&] { core::state().COM_port = Serial_port_list->port(i + 1).COMx; });
    es.step(
        [&] { core::Write_ini_value(QStringLiteral("comport1"), QString::number(core::state().COM_port)); });
    es.step([&] { core::Write_ini_value(QStringLiteral("Default_Interface"), Card_interface); });
    es.step([] { ui::refreshPort().updateAll(); });
}

void KV_prefs::OKButton_Click() {
    ApplyButton_Click();
    hide();
}

namespace {
// One INI key per option group; the value of each option by its index.
void store(const char *key, const char *value) {
    core::ErrorScope es("");
    es.step([&] { core::Write_ini_value(QString::fromLatin1(key), QString::fromLatin1(value)); });
}
} // namespace

void KV_prefs::ComSpeed_option_Click(int index) {
    // An open port keeps its speed; the next opening takes the new one.
    if (index == 0) {
        boxlink::portState().Baud_rate = 115200;
        store("ComSpeed", "0");
    } else if (index == 1) {
        boxlink::portState().Baud_rate = 625000;
        store("ComSpeed", "1");
    }
}

void KV_prefs::Language_Click(int index) {
    if (index != 0 && index != 1) return;
    const char *code = index == 0 ? "ENG" : "SWE";
    core::state().Language_code = QString::fromLatin1(code);
    store("Language", code);
}

void KV_prefs::Autoguide_Click(int index) {
    if (index != 0 && index != 1) return;
    core::state().Autoguide_at_start = int16_t(index);
    store("Autoguide", index == 0 ? "0" : "1");
}

void KV_prefs::ManualUSBDetect_Check_Click() {
    const int v = ManualUSBDetect_Check.value();
    if (v != 0 && v != 1) return; // grey
    prefsState().Manual_USB_detect = int16_t(v);
    store("ManualUSBDetect", v == 1 ? "1" : "0");
}

// The card writer is stored only by Apply (or by the Ctrl+T toggle).
void KV_prefs::interface_option_a_Click() {
    Card_interface = QStringLiteral("SC_Reader");
}
void KV_prefs::interface_option_c_Click() {
    Card_interface = QStringLiteral("KV_TuneCard");
}
void KV_prefs::interface_option_d_Click() {
    Card_interface = QStringLiteral("KalderII_Reader");
}

void KV_prefs::Select_stored_ComSpeed(const QString &value) {
    core::ErrorScope es("");
    if (value.isEmpty() || value == QLatin1String("0"))
        es.step([&] { ComSpeed_option[0].setValue(true); });
    else if (value == QLatin1String("1"))
        es.step([&] { ComSpeed_option[1].setValue(true); });
}

void KV_prefs::Select_stored_interface(const QString &value) {
    core::ErrorScope es("");
    ui::OptionButton *chosen = nullptr;
    if (value == QLatin1String("SC_Reader") || value == QLatin1String("Serial"))
        chosen = &interface_option_a;
    else if (value == QLatin1String("KV_TuneCard"))
        chosen = &interface_option_c;
    else if (value == QLatin1String("KalderII_Reader"))
        chosen = &interface_option_d;
    if (chosen) es.step([&] { chosen->setValue(true); });
}

} // namespace prefs
