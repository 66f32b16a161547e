// READ and VERIFY: the settings image out of the box, taken over or compared.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/NoteLines.h"
#include "image/CardImage.h"
#include "link/ConnectInfo.h"
#include "link/ImageBlock.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/Request.h"
#include "link/TimeText.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/Waits.h"
#include "logging/LogState.h"
#include "mainwin/BoostProgMain.h"

namespace mainwin {
namespace {

// Image formats above this carry a second kilobyte.
constexpr int kLastOneKilobyteDataset = 210;
using boxlink::kLineBreak;

// One kilobyte after "b" + `command`, into Receive_image from `first`.
bool readBlock(const QString &command, int first) {
    const QString name = "b" + command;
    QString reply;
    boxlink::Send_Wait_Rec(QStringLiteral("b"), 0.2, 1, reply);
    if (!boxlink::Send_Wait_Rec(command, 1.0, boxlink::kImageBlockFrameLength, reply)) {
        boxlink::debugModeBox("Error in " + name + " reception, not rsok (timeout/not 1029 bytes)" +
                              kLineBreak + "Received data:" + kLineBreak + reply);
        return false;
    }
    const boxlink::ImageBlockCheck check = boxlink::takeImageBlock(reply, first);
    switch (check.fault) {
    case boxlink::ImageBlockFault::None:
        return true;
    case boxlink::ImageBlockFault::MisplacedEnd:
        boxlink::debugModeBox("Error in bR reception" + kLineBreak + reply);
        return false;
    case boxlink::ImageBlockFault::Checksum:
        boxlink::debugModeBox("Error in " + name +
                              " received checksum. PC calc:" + QString::number(check.calculated) +
                              kLineBreak + "Received CS: " + QString::number(check.received));
        return false;
    }
    return false;
}

} // namespace

bool BoostProgMain::Read_bin() {
    try {
        if (!readBlock(QStringLiteral("R"), 0)) return false;
        if (core::state().Dataset_ID > kLastOneKilobyteDataset &&
            !readBlock(QStringLiteral("2"), boxlink::kImageBlockSize))
            return false;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void BoostProgMain::Read_bin_command_cmd_Click() {
    auto &link = boxlink::state();
    auto &image = core::state();
    if (link.Connection_check_busy) return;

    core::ErrorScope es("Read Settings");
    auto appendLog = [&](const QString &line) {
        es.step([&] { Debug_txt.setText(core::appendedNotes(Debug_txt.text(), line)); });
    };
    rs232_text.setText("< Read started " + boxlink::timeOfDay() + " >");
    Port_open_failed = false;
    boxlink::TransferGuard reading(link.Box_read_busy, boxlink::TransferGuard::Buttons::Off);
    auto endTransfer = [&] {
        Read_verify_mode = false;
        reading.releaseFlag();
    };
    // The box could not be reached: the port scan looks for it again.
    auto noConnection = [&] {
        link.Box_read_error = true;
        rs232_text.setText("< Failed to open COM" + QString::number(image.COM_port) + " >");
        Port_open_failed = true;
        endTransfer();
        es.step([&] { Port_scan(); });
    };

    const bool wasOpen = link.MSComm1.portOpen();
    if (!boxlink::Control_MSComm(true)) return noConnection();
    es.step([&] { link.MSComm1.setInBufferCount(0); });
    core::clock().processEvents();
    if (!link.Box_connected) {
        es.step([&] { boxlink::get_connect_info(); });
        if (!link.Box_connected) {
            const QString aborted = "Read aborted " + boxlink::timeOfDay();
            appendLog(aborted + kLineBreak);
            rs232_text.setText(aborted);
            return noConnection();
        }
        boxlink::Dummy_Wait();
    }

    bool takenOver = false;
    if (Read_verify_mode) {
        if (!Read_bin()) {
            link.Box_read_error = true;
            rs232_text.setText(QStringLiteral("< Error in updating >"));
            endTransfer();
            return;
        }
        core::Clear_Err_Cardbyte();
        Verify_mismatch = false;
        // Up to ~1,000 lines: the box is set once with all of them.
        QString mismatches;
        for (int i = 0; i <= 1010; ++i) {
            // Bytes 250..255 hold identity and dataset ID, not settings.
            if (i >= 250 && i <= 255) continue;
            if (image.CardBytes[static_cast<size_t>(i)] == link.Receive_image[static_cast<size_t>(i)])
                continue;
            Verify_mismatch = true;
            image.CardByte_marks[static_cast<size_t>(i)] = 255;
            if (!link.Box_write_busy) mismatches += "Master miss match " + QString::number(i) + kLineBreak;
        }
        appendLog(mismatches +
                  QString::fromLatin1(Verify_mismatch ? "Some master miss match" : "No master miss match") +
                  kLineBreak);
        core::clock().processEvents();
        if (Verify_mismatch) {
            if (!link.Box_write_busy) {
                rs232_text.setText("Verify failed " + boxlink::timeOfDay());
                appendLog("Verify finished and failed " + boxlink::timeOfDay() + kLineBreak);
            }
        } else {
            appendLog("Verify finished " + boxlink::timeOfDay() + kLineBreak);
            if (!link.Box_write_busy)
                rs232_text.setText(link.Slave_present ? QStringLiteral("Verify finished, M&S ")
                                                      : QStringLiteral("Verify finished, M"));
        }
    } else {
        const QString started = "Read started " + boxlink::timeOfDay();
        Debug_txt.setText(started + kLineBreak);
        rs232_text.setText(started);
        try {
            link.Box_read_error = false;
            if (Read_bin()) {
                image.CardBytes = link.Receive_image;
                image.CardByte_marks.fill(0);
                takenOver = true;
                const QString finished = "Read finished " + boxlink::timeOfDay();
                Debug_txt.setText(core::appendedNotes(Debug_txt.text(), finished + kLineBreak));
                rs232_text.setText(finished);
                image.Settings_file_name = QStringLiteral("New1.vpj");
                setCaption(image.Title_prefix + "Settings loaded from " +
                           logging::state().Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell]);
                image.Settings_valid = true;
            } else {
                // The image was not replaced: its marks still tell what the box lacks.
                link.Box_read_error = true;
                const QString aborted = "Read aborted " + boxlink::timeOfDay();
                Debug_txt.setText(core::appendedNotes(Debug_txt.text(), aborted + kLineBreak));
                rs232_text.setText(aborted);
            }
            if (!wasOpen) boxlink::Control_MSComm(false);
            Update_All();
            Update_Tabs();
            Update_All();
        } catch (const std::exception &) {
            link.Box_read_error = true;
            rs232_text.setText(QStringLiteral("< Card byte error >"));
            endTransfer();
            return;
        }
    }

    if (Read_verify_mode) {
        if (!wasOpen) es.step([&] { boxlink::Control_MSComm(false); });
        es.step([&] { Update_All(); });
        es.step([&] { Update_Tabs(); });
        es.step([&] { Update_All(); });
        core::Clear_Err_Cardbyte();
    } else if (takenOver) {
        core::Clear_Err_Cardbyte();
    }
    endTransfer();
}

void BoostProgMain::Verify_bR_Settings_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;
    core::ErrorScope es("Verify settings click ");
    Port_open_failed = false;
    Read_verify_mode = true;
    es.step([&] { Handle_button_enable(false); });
    const QString started = "Verify started " + boxlink::timeOfDay();
    if (link.Box_write_busy) {
        // Started from inside a write: its notes go on, the verify window is left alone.
        es.step([&] { Debug_txt.setText(core::appendedNotes(Debug_txt.text(), started + kLineBreak)); });
    } else {
        es.step([&] { Debug_txt.setText(started + kLineBreak); });
        es.step([&] { rs232_text.setText(started); });
        es.step([&] {
            if (entryHook)
                entryHook(Verify_Check.checked() ? QStringLiteral("Show_VerifyData")
                                                 : QStringLiteral("KV_Verify_frm.Hide"));
        });
    }
    es.step([&] { Read_bin_command_cmd_Click(); });
    es.step([&] { Handle_button_enable(true); });
    Read_verify_mode = false;
}

} // namespace mainwin
