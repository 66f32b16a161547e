#include "link/ConnectInfo.h"

#include <QColor>

#include "core/ErrorScope.h"
#include "link/FirmwareCheck.h"
#include "link/InfoReply.h"
#include "link/LinkState.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

const QString kI2cTimeOut = QStringLiteral("I2C TIME OUT 2");
const QString kNoResponse = QStringLiteral("No responce from system");
// Repeats of "v" while the box reports an I2C time-out.
constexpr int kI2cRepeats = 2;

void appendDebugText(const QString &line) {
    appendDebugTxt(line + kLineBreak);
}

// Fills the box globals from a reply with the maker marker; the firmware check runs
// between the message's requirement and serial lines, as the message reads.
void takeReply(const QString &firstReply, const QString &reply, int engineConfig, core::ErrorScope &es) {
    auto &link = boxlink::state();
    const InfoFields f = parseInfoReply(reply);
    link.Box_firmware = f.firmware;
    link.Box_model = f.model;
    link.Box_dataset_ID = f.datasetId;
    link.Box_status1 = f.status1;
    link.Box_status2 = f.status2;
    link.Box_serial = f.serial;
    link.Engine_running = f.engineRunning;
    link.Slave_present = f.slave;
    link.Smartcard_present = f.smartcard;
    link.Box_mode_text = f.modeText;

    QString message = kMakerMarker + " " + link.Box_model + kLineBreak;
    message += "Firmware in system: " + link.Box_firmware + kLineBreak;
    message +=
        "Required firmware: " + selectedFirmwareRequirement(engineConfig).value_or(QString()) + kLineBreak;
    es.step([&] { Check_Firmware(engineConfig); });
    message += "Serial: RX" + link.Box_serial + kLineBreak;
    message += "Dataset ID: " + link.Box_dataset_ID + kLineBreak;
    if (link.Smartcard_present) message += "Smartcard Present " + kLineBreak;
    if (link.Slave_present) message += "Slave Present " + kLineBreak;
    message += kLineBreak + "***************************" + kLineBreak + "Original message:" + kLineBreak +
               firstReply;
    link.Box_info_message = message;
    link.Box_connected = true;
}

void takeNoReply(const QString &firstReply) {
    auto &link = boxlink::state();
    TransferView &w = view();
    link.Box_info_message = kNoResponse;
    if (!link.Connection_check_busy) w.setStatus("< No responce >");
    appendDebugText(kNoResponse);
    debugModeBox("Get info. no response" + firstReply);
    w.setStatus("DEAD!");
    link.Box_connected = false;
    link.Slave_present = false;
    link.Smartcard_present = false;
    link.Box_status1.clear();
    link.Box_status2.clear();
    link.Box_serial = QStringLiteral("0");
    link.Box_model = QStringLiteral("No system");
}

} // namespace

void get_connect_info(int engineConfig) {
    core::ErrorScope es("Get connect info");
    auto &link = boxlink::state();
    const InfoQueryTimes &times = link.infoQueryTimes;
    TransferView &w = view();

    es.step([&] { w.setStatusColor(QColor(255, 0, 0)); });
    QString reply;
    es.step([&] { Send_Wait_Rec(" ", times.wake, 1, reply); });
    bool answered = false;
    es.step([&] { answered = Send_Wait_Rec("v", times.info, 129, reply); });
    const QString firstReply = reply;
    if (!answered)
        es.step([&] {
            debugModeBox("Get info not(rsok), but continued" + kLineBreak + reply, platform::Icon::Critical);
        });
    else
        es.step([&] { w.setStatusColor(QColor(192, 255, 192)); });

    if (reply.contains(kI2cTimeOut)) {
        int repeats = 0;
        while (repeats < kI2cRepeats && reply.contains(kI2cTimeOut)) {
            ++repeats;
            es.step([&] { Send_Wait_Rec("v", times.repeat, 200, reply); });
        }
        if (reply.contains(kI2cTimeOut)) es.step([] { appendDebugText("3 I2C time out in row"); });
    }

    if (reply == QLatin1String("v") || reply.contains(QLatin1String("bl24>"))) {
        es.step(
            [] { debugModeBox("System in Boot loader mode. Automatically reseted and now in normal mode"); });
        es.step([&] { Send_Wait_Rec("g", times.start, 3, reply); });
    }

    es.step([&] { Dummy_Wait_t(times.settle); });

    if (reply.contains(kMakerMarker)) {
        if (!link.Connection_check_busy) es.step([&] { w.setStatus("< Info received OK >"); });
        es.step([&] { takeReply(firstReply, reply, engineConfig, es); });
    } else {
        es.step([&] { takeNoReply(firstReply); });
    }
    es.step([&] { w.setStatusColor(QColor()); });
}

} // namespace boxlink
