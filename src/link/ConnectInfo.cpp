/*
 * Queries the box on the open port and records in the shared box state whether and how it
 * answered. A wake-up character goes first, then "v", whose reply may lead to repeats for an I2C
 * time-out or to a start command for the boot loader. All these exchanges work on the same reply
 * string, and after a settling wait the maker marker in it alone decides between takeReply and
 * takeNoReply. The status colour follows the progress: red at the start, green after a complete
 * answer, and back to the default at the end.
 */
#include "link/ConnectInfo.h"

#include <QColor>

#include "core/ErrorScope.h"
#include "link/BoxState.h"
#include "link/FirmwareCheck.h"
#include "link/InfoReply.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"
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
    // The fields are stored before the firmware check and the message, which is put together from
    // the stored values.
    auto &box = boxState();
    const InfoFields f = parseInfoReply(reply);
    box.Box_firmware = f.firmware;
    box.Box_model = f.model;
    box.Box_dataset_ID = f.datasetId;
    box.Box_status1 = f.status1;
    box.Box_status2 = f.status2;
    box.Box_serial = f.serial;
    box.Engine_running = f.engineRunning;
    box.Slave_present = f.slave;
    box.Smartcard_present = f.smartcard;
    box.Box_mode_text = f.modeText;

    QString message = kMakerMarker + " " + box.Box_model + kLineBreak;
    message += "Firmware in system: " + box.Box_firmware + kLineBreak;
    // Without a requirement for the selected engine configuration the line stays, with nothing
    // after its label.
    message +=
        "Required firmware: " + selectedFirmwareRequirement(engineConfig).value_or(QString()) + kLineBreak;
    es.step([&] { Check_Firmware(engineConfig); });
    message += "Serial: RX" + box.Box_serial + kLineBreak;
    message += "Dataset ID: " + box.Box_dataset_ID + kLineBreak;
    if (box.Smartcard_present) message += "Smartcard Present " + kLineBreak;
    if (box.Slave_present) message += "Slave Present " + kLineBreak;
    // The quoted original is the first reply to "v", even when the fields were parsed from a later
    // one.
    message += kLineBreak + "***************************" + kLineBreak + "Original message:" + kLineBreak +
               firstReply;
    box.Box_info_message = message;
    box.Box_connected = true;
}

void takeNoReply(const QString &firstReply) {
    auto &box = boxState();
    TransferView &w = view();
    box.Box_info_message = kNoResponse;
    // A running connection check suppresses this text, but the "DEAD!" status further down is set
    // in either case.
    if (!transferState().Connection_check_busy) w.setStatus("< No responce >");
    appendDebugText(kNoResponse);
    debugModeBox("Get info. no response" + firstReply);
    w.setStatus("DEAD!");
    // Presence flags, status texts, serial and model are reset so that they do not describe a box
    // that no longer answers; the firmware and dataset ID keep their last values.
    box.Box_connected = false;
    box.Slave_present = false;
    box.Smartcard_present = false;
    box.Box_status1.clear();
    box.Box_status2.clear();
    box.Box_serial = QStringLiteral("0");
    box.Box_model = QStringLiteral("No system");
}

} // namespace

void get_connect_info(int engineConfig) {
    core::ErrorScope es("Get connect info");
    auto &transfers = transferState();
    const InfoQueryTimes &times = transfers.infoQueryTimes;
    TransferView &w = view();

    es.step([&] { w.setStatusColor(QColor(255, 0, 0)); });
    QString reply;
    es.step([&] { Send_Wait_Rec(" ", times.wake, 1, reply); });
    bool answered = false;
    // A false result does not end the query: a reply that fell short of the wait's condition is
    // reported, yet still examined below and accepted if it holds the maker marker.
    es.step([&] { answered = Send_Wait_Rec("v", times.info, 129, reply); });
    // Copied now because the repeats and the "g" command work on the same string, while both
    // outcomes report this first answer.
    const QString firstReply = reply;
    if (!answered)
        es.step([&] {
            debugModeBox("Get info not(rsok), but continued" + kLineBreak + reply, platform::Icon::Critical);
        });
    else
        es.step([&] { w.setStatusColor(QColor(192, 255, 192)); });

    if (reply.contains(kI2cTimeOut)) {
        int repeats = 0;
        // Two repeats at most, so with the first query a persisting time-out has been seen three
        // times, as the debug text says. A reply without the time-out text ends the loop early.
        while (repeats < kI2cRepeats && reply.contains(kI2cTimeOut)) {
            ++repeats;
            es.step([&] { Send_Wait_Rec("v", times.repeat, 200, reply); });
        }
        if (reply.contains(kI2cTimeOut)) es.step([] { appendDebugText("3 I2C time out in row"); });
    }

    // A bare "v" or the "bl24>" prompt is taken as the boot loader; "g" is then sent and the
    // string is used for the marker test below.
    if (reply == QLatin1String("v") || reply.contains(QLatin1String("bl24>"))) {
        es.step(
            [] { debugModeBox("System in Boot loader mode. Automatically reseted and now in normal mode"); });
        es.step([&] { Send_Wait_Rec("g", times.start, 3, reply); });
    }

    es.step([&] { Dummy_Wait_t(times.settle); });

    // The contents decide here, not the earlier success flag, so a box that needed repeats can
    // still count as connected.
    if (reply.contains(kMakerMarker)) {
        if (!transfers.Connection_check_busy) es.step([&] { w.setStatus("< Info received OK >"); });
        es.step([&] { takeReply(firstReply, reply, engineConfig, es); });
    } else {
        es.step([&] { takeNoReply(firstReply); });
    }
    // A default-constructed QColor is invalid, which stands for no special colour.
    es.step([&] { w.setStatusColor(QColor()); });
}

} // namespace boxlink
