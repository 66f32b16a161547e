// ERR WRITE: the master's error counters back into the box's memory, one hexadecimal
// digit at a time, each echoed; used to clear the counters.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/ErrorCounters.h"
#include "link/Hex.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/Request.h"
#include "link/TimeText.h"
#include "link/TransferGuard.h"
#include "link/TransferNotes.h"
#include "link/TransferView.h"
#include "link/Waits.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

constexpr int kMaxFailedAttempts = 4;
using boxlink::kLineBreak;

QString request(const QString &command, double wait, int length, bool *answered = nullptr) {
    QString reply;
    const bool ok = boxlink::Send_Wait_Rec(command, wait, length, reply);
    if (answered) *answered = ok;
    return reply;
}

} // namespace

void BoostProgMain::EE_Write_Settings_Fast_Click() {
    auto &link = boxlink::state();
    // Started from another window, it could cut into a transfer waiting on the port.
    if (link.transferBusy()) return;

    core::ErrorScope es("Write settings fast ");
    const auto appendLog = boxlink::appendDebugTxt;

    Debug_txt.setText("EE Write started " + boxlink::timeOfDay() + kLineBreak);
    boxlink::TransferGuard writing(link.Box_write_busy, boxlink::TransferGuard::Buttons::Off);
    writing.alsoClears(link.Fast_write_busy);
    Write_trace.clear();
    rs232_text.setText(QStringLiteral("EE Writing... "));

    const bool wasOpen = link.MSComm1.portOpen();
    if (!boxlink::Control_MSComm(true)) {
        rs232_text.setText("< Failed to open COM" + QString::number(core::state().COM_port) + " >");
        writing.releaseFlags();
        boxlink::Control_MSComm(false);
        return;
    }

    es.step([&] { request(QStringLiteral("Q"), 0.5, 1); });
    Write_trace.clear();
    int failedAttempts = 0;
    int byteCount = 0;
    for (;;) {
        link.Box_write_error = false;
        bool attemptFailed = false;
        byteCount = 0;
        es.step([&] {
            request(QStringLiteral("b"), 0.5, 1);
            request(QStringLiteral("w"), 0.5, 2);
            for (QChar digit : boxlink::dec2hex(boxlink::kFirstErrorCounter, 4))
                request(QString(digit), 0.5, 1);
            for (int k = boxlink::kFirstErrorCounter; k <= boxlink::kLastErrorCounter; ++k) {
                ++byteCount;
                const QString digits =
                    boxlink::dec2hex(link.Error_counters_master[static_cast<size_t>(k)], 2);
                const QString first = request(digits.left(1), 0.3, 1);
                const QString second = request(digits.mid(1, 1), 1.5, 2);
                // The box echoes the digit and confirms the byte with "w".
                if (second.indexOf(QLatin1Char('w')) != 1) {
                    Write_trace +=
                        "B: " + QString::number(k) + "  W_ERR " + first + " " + second + kLineBreak;
                    link.Box_write_error = true;
                    attemptFailed = true;
                    ++failedAttempts;
                    break;
                }
                core::clock().processEvents();
            }
        });
        es.step([&] {
            request(QStringLiteral("$"), 0.5, 4);
            request(QStringLiteral("u"), 1.5, 1);
            bool finished = false;
            const QString answer = request(QStringLiteral("e"), 1.5, 2, &finished);
            Write_trace +=
                (finished ? QStringLiteral("UE OK ") : QStringLiteral("UE error ")) + answer + kLineBreak;
        });
        appendLog(Write_trace);
        if (!attemptFailed || failedAttempts >= kMaxFailedAttempts) break;
        appendLog("Write_W_Error. Restart write " + QString::number(failedAttempts) + kLineBreak);
    }
    writing.releaseFlag();

    if (link.Box_write_error) {
        const QString aborted = "EE Write aborted " + boxlink::timeOfDay();
        appendLog(aborted);
        rs232_text.setText(aborted);
        Debug_txt.setVisible(true);
        es.step([&] { boxlink::view().setDeveloperTrace(Debug_txt.text()); });
    } else {
        if (link.Slave_present) {
            rs232_text.setText(QStringLiteral("EE Write finished, M&S "));
            appendLog(QString::number(byteCount) + " EE Write finished M&S " + boxlink::timeOfDay());
        } else {
            rs232_text.setText(QStringLiteral("EE Write finished, M"));
            appendLog(QString::number(byteCount) + "byte EE Write finished M " + boxlink::timeOfDay());
        }
        if (link.Clearing_error_codes)
            core::messages().show(QStringLiteral("All error codes are cleared"), platform::Buttons::Ok,
                                  platform::Icon::Information);
    }

    writing.releaseFlags();
    if (!wasOpen) es.step([&] { boxlink::Control_MSComm(false); });
    es.step([&] { boxlink::Dummy_Wait_t(1.0); });
}

} // namespace mainwin
