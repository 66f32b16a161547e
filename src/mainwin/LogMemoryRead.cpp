// LOG READ: the box's log-configuration memory into the log-setup tables.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/NoteLines.h"
#include "link/ConnectInfo.h"
#include "link/LinkState.h"
#include "link/LogMemory.h"
#include "link/PortControl.h"
#include "link/Request.h"
#include "link/TimeText.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"
#include "logging/LogState.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

constexpr int kMaxAttempts = 5;
using boxlink::kLineBreak;

} // namespace

bool BoostProgMain::Read_binY() {
    auto &link = boxlink::state();
    try {
        // Reached at each use: the debug window may be closed while the exchange waits.
        boxlink::TransferView &developer = boxlink::view();
        txt_Debugg.setText(QString());
        int failures = 0;
        QString reply;
        for (;;) {
            link.MSComm1.setInBufferCount(0);
            boxlink::Send_Wait_Rec(QStringLiteral("b"), 0.2, 1, reply);
            if (boxlink::Send_Wait_Rec(QStringLiteral("Y"), Log_memory_wait, boxlink::kLogMemoryReplyLength,
                                       reply))
                break;
            const QString received =
                "Error in bY reception, not rsok (timeout or not 10272 bytes).NumberofData: " +
                QString::number(reply.size()) + kLineBreak + "Received data:" + kLineBreak + reply;
            developer.setDeveloperTrace(received);
            if (++failures >= kMaxAttempts) {
                boxlink::debugModeBox(received);
                return false;
            }
            // Is the box still there before it is asked again?
            QString probe;
            boxlink::Dummy_Wait();
            boxlink::Send_Wait_Rec(QStringLiteral("v"), 0.5, 129, probe);
            boxlink::Dummy_Wait();
            const bool answered = boxlink::Send_Wait_Rec(QStringLiteral("v"), 0.5, 129, probe);
            Debug_txt.setText(core::appendedNotes(
                Debug_txt.text(), (answered ? "Read log mem retry no: " : "Read log mem retry error: ") +
                                      QString::number(failures) + kLineBreak));
            if (!answered) return false;
        }

        // Every block is checked before any is applied: a bad one changes no table.
        const boxlink::LogMemoryFrame frame = boxlink::checkLogMemoryFrame(reply);
        if (frame.fault == boxlink::LogMemoryFrame::Fault::MisplacedEnd) {
            boxlink::debugModeBox("Error in bY reception. @ not in position 10272. NumberofData:" +
                                  QString::number(reply.size()) + kLineBreak + reply);
            return false;
        }
        if (frame.fault == boxlink::LogMemoryFrame::Fault::Checksum) {
            boxlink::debugModeBox("Error in bY received checksum" + kLineBreak + reply);
            return false;
        }

        developer.setDeveloperTrace("READ_BINY" + kLineBreak);
        QString halves;
        core::ErrorScope parsing(QString{});
        boxlink::applyLogMemory(
            frame.blocks, logging::state(), [this](int row, int sensor) { Select_Log_Sensor(row, sensor); },
            parsing, &halves);
        developer.setDeveloperTrace(developer.developerTrace() + halves);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void BoostProgMain::Read_Logmem_bin_command_cmd_Click() {
    auto &link = boxlink::state();
    if (link.Connection_check_busy) return;

    core::ErrorScope es("Read Settings");
    bool wasOpen = true;
    auto restorePort = [&] {
        if (!wasOpen) es.step([&] { boxlink::Control_MSComm(false); });
    };
    boxlink::TransferGuard reading(link.Box_read_busy, boxlink::TransferGuard::Buttons::Off);
    auto endTransfer = [&] {
        Read_verify_mode = false;
        reading.releaseFlag();
    };
    auto errorExit = [&](const QString &text) {
        rs232_text.setText(text);
        endTransfer();
        restorePort();
    };
    auto noConnection = [&] {
        rs232_text.setText("< Failed to open COM" + QString::number(core::state().COM_port) + " >");
        restorePort();
        Port_open_failed = true;
        endTransfer();
        es.step([&] { Port_scan(); });
    };

    Port_open_failed = false;
    Debug_txt.setText("Read log mem started " + boxlink::timeOfDay() + kLineBreak);
    rs232_text.setText(QStringLiteral("< Reading log mem >"));

    wasOpen = link.MSComm1.portOpen();
    if (!boxlink::Control_MSComm(true)) return noConnection();
    es.step([&] { link.MSComm1.setInBufferCount(0); });
    if (!link.Box_connected) {
        es.step([&] { boxlink::get_connect_info(); });
        if (!link.Box_connected) {
            Write_trace += "Read log mem aborted " + boxlink::timeOfDay() + kLineBreak;
            rs232_text.setText("Read logmem aborted " + boxlink::timeOfDay());
            return noConnection();
        }
        boxlink::Dummy_Wait();
    }

    link.Box_read_error = false;
    bool read = false;
    try {
        read = Read_binY();
    } catch (const std::exception &) {
        return errorExit(QStringLiteral("< Card byte error >"));
    }
    if (!read) {
        link.Box_read_error = true;
        rs232_text.setText(QStringLiteral("<Err in logmem read>"));
        endTransfer();
        restorePort();
        return;
    }
    restorePort();

    try {
        Show_Log_Row_Def();
        Show_Log_Settings_tab();
        Update_All();
        Update_Tabs();
        Update_All();
    } catch (const std::exception &) {
        return errorExit(QStringLiteral("< Error in updating >"));
    }
    Debug_txt.setText(
        core::appendedNotes(Debug_txt.text(), "Read log mem finished " + boxlink::timeOfDay() + kLineBreak));
    rs232_text.setText(QStringLiteral("< Read log mem finished >"));
    endTransfer();
    // The tables now hold what the box holds.
    logging::state().Changed_LogMem_Sensors = false;
}

} // namespace mainwin
