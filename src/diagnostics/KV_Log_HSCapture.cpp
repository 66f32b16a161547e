// The capture: start, the receive handler that writes every chunk of samples to the
// capture file, the seconds tick that also notices a silent box, and the stop with its
// summary and reload.
#include <QDir>
#include <QLocale>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "diagnostics/KV_Log_HS.h"
#include "link/DigitalStream.h"
#include "link/PortState.h"
#include "link/Waits.h"
#include "project/CaptureFile.h"

namespace diagnostics {
namespace {

void critical(const QString &text) {
    core::messages().show(text, platform::Buttons::Ok, platform::Icon::Critical);
}

QString eventName(int code) {
    switch (code) {
    case 1006:
        return QStringLiteral("comEventOverrun");
    case 1008:
        return QStringLiteral("comEventRxOver");
    default:
        return QString::number(code);
    }
}

int eventCode(boxlink::CommEvent e) {
    switch (e) {
    case boxlink::CommEvent::Receive:
        return 2;
    case boxlink::CommEvent::Overrun:
        return 1006;
    case boxlink::CommEvent::RxOver:
        return 1008;
    default:
        return 1009; // a line error
    }
}

// A stream runs at 11,520 bytes a second: this long without one, the box or its port is gone.
constexpr double kCaptureSilenceSeconds = 2.0;
// The seconds tick may come a little early.
constexpr double kTickSlackSeconds = 0.1;
// After the space the box sends what it had under way; the stop waits for it in
// steps, ending at the first step that brings nothing.
constexpr int kTailWaitMs = 100;
constexpr int kTailSteps = 50;

} // namespace

void KV_Log_HS::Start_HSLogg_Click() {
    auto &linkPort = boxlink::portState();
    if (linkPort.MSComm1.portOpen()) {
        critical(QStringLiteral("Com port used by normal logging. Close logging and retry"));
        return;
    }
    // A start that failed after its port opened holds the port until this click.
    if (MSComm1.portOpen()) {
        MSComm1.setPortOpen(false);
        portHeld_.reset();
        Start_HSLogg.setEnabled(true);
        Stop_HSLogg.setEnabled(false);
        return;
    }
    portHeld_.emplace();
    Start_HSLogg.setEnabled(false);
    Stop_HSLogg.setEnabled(true);
    try {
        MSComm1.setCommPort(core::state().COM_port);
        MSComm1.setSettings(QString::number(linkPort.Baud_rate) + QStringLiteral(",n,8,1"));
        MSComm1.setInBufferSize(16384);
        MSComm1.setRThreshold(1000);
        MSComm1.setInputLen(0);
        MSComm1.setPortOpen(true);
        boxlink::Dummy_Wait();

        const QDateTime now = core::clock().now();
        const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
        const QString time = now.time().toString(QStringLiteral("HH:mm:ss"));
        Osc_File_Name = project::captureFileName(date, time);
        setCaption(core::state().Title_prefix + Osc_File_Name);
        Osc_Unnamed = true;

        Osc_Chart.setVisible(false);
        captureFile_.reset();
        auto file = std::make_unique<QFile>(QDir(Osc_Folder).filePath(Osc_File_Name));
        const QByteArray header = project::captureHeader(date, time);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate) || file->write(header) != header.size())
            core::fail(file->errorString());
        captureFile_ = std::move(file);

        Rx_Busy = false;
        Osc_Seconds = 0;
        txt_Log_time.setText(QStringLiteral("0"));
        Osc_Rows = 0;
        Osc_Failed = false;
        txt_Err.setText(QString());
        MSComm1.setInBufferCount(0);
        receivedSeen_ = 0;
        receivedAt_ = core::clock().monotonicSeconds();
        Osc_Stopped = false;
        MSComm1.output(QByteArray("d"));
        Timer1.setTimerEnabled(true);
    } catch (const core::Failure &e) {
        startFailed(e.description());
    }
}

void KV_Log_HS::startFailed(const QString &description) {
    critical(QStringLiteral("Could not open Com port. Please check settings") + description);
    Start_HSLogg.setEnabled(true);
    Stop_HSLogg.setEnabled(false);
    captureFile_.reset();
    // A port that did open stays held until the next Start closes it.
    if (!MSComm1.portOpen()) portHeld_.reset();
}

void KV_Log_HS::MSComm1_OnComm() {
    commEvent(eventCode(MSComm1.commEvent()));
}

void KV_Log_HS::commEvent(int code) {
    if (code != 2) {
        // A port that went away reports its loss over and over: each kind once.
        const QString line = QStringLiteral("Com event: ") + eventName(code) + QStringLiteral("\r\n");
        if (!txt_Err.text().contains(line)) txt_Err.setText(txt_Err.text() + line);
        return;
    }
    if (Rx_Busy || Osc_Stopped) {
        Text3.setText(Text3.text() + '.');
        if (Text3.text().size() > 100)
            core::messages().show(QStringLiteral("Warning, the computer is too slow"));
        Rx_Busy = false;
        return;
    }
    Rx_Busy = true;
    try {
        if (!storeWaiting()) Stop_HSLogg_Click();
    } catch (const core::Failure &) {
        // The stop must not store into the failing file again.
        Osc_Stopped = true;
        Stop_HSLogg_Click();
        critical(QStringLiteral("Lost connection with serial port"));
    }
    Rx_Busy = false;
}

bool KV_Log_HS::storeWaiting() {
    const boxlink::DigitalChunk chunk = boxlink::decodeDigitalChunk(MSComm1.inputBytes(), Osc_Rows);
    Osc_Rows = chunk.rows;
    if (!captureFile_ || captureFile_->write(chunk.lines) != chunk.lines.size())
        core::fail(captureFile_ ? captureFile_->errorString() : QStringLiteral("File not open"));
    if (!chunk.badSync) return true;
    // No byte after the bad sync byte may reach the file, also from events that
    // arrive while the message is open.
    Osc_Stopped = true;
    core::messages().show(QStringLiteral("Checksum error. Automatic stop of logging"));
    return false;
}

// The box sends until it reads the space: what it sent by then belongs to the capture,
// whether it waits in the port or is still on its way.
void KV_Log_HS::takeTail() {
    for (int step = 0; step < kTailSteps && !Osc_Stopped; ++step) {
        if (MSComm1.inBufferCount() == 0) MSComm1.waitForInput(kTailWaitMs);
        if (MSComm1.inBufferCount() == 0 || !storeWaiting()) return;
    }
}

void KV_Log_HS::Timer1_Timer() {
    Osc_Seconds = std::min(Osc_Seconds + 1, 32767);
    txt_Log_time.setText(core::formatNumber(Osc_Seconds, "0.0"));
    HS_Log_Time_label.setCaption(txt_Log_time.text() + QStringLiteral(" s"));
    watchSilence();
}

// Receive events come only per thousand bytes, so the tick counts what waits in the port too.
void KV_Log_HS::watchSilence() {
    if (Osc_Stopped) return;
    const double now = core::clock().monotonicSeconds();
    // A port whose device went away brings nothing more: the capture ends once the silence
    // has lasted as long as the message says, as for a box that fell silent.
    const bool open = MSComm1.portOpen();
    const int waiting = open ? MSComm1.inBufferCount() : 0;
    const long received = Osc_Rows + waiting;
    // A full buffer stops taking bytes: then the program is behind (a message box open
    // in a receive event), not the box.
    if (received != receivedSeen_ || (open && waiting >= MSComm1.inBufferSize())) {
        receivedSeen_ = received;
        receivedAt_ = now;
    } else if (now - receivedAt_ > kCaptureSilenceSeconds - kTickSlackSeconds) {
        captureFailed();
    }
}

// The capture ends as far as it came: its samples are stored, ended and loaded like a
// stopped capture's, and the message says it did not end by a stop.
void KV_Log_HS::captureFailed() {
    Timer1.setTimerEnabled(false);
    Osc_Failed = true;
    core::ErrorScope es("");
    es.step([&] {
        if (MSComm1.portOpen() && MSComm1.inBufferCount() > 0) storeWaiting();
    });
    // Stops a box that only paused, before it streams into a closed port.
    es.step([&] {
        if (MSComm1.portOpen()) MSComm1.output(QByteArray(" "));
    });
    es.step([&] { closeCapture(); });
    es.step([&] { finishFile(); });
    showCapture();
    critical(QStringLiteral("No data from system for 2 seconds, logging stopped. ") +
             QString::number(Osc_Rows) + QStringLiteral(" samples were kept. Please check connection."));
}

void KV_Log_HS::finishFile() {
    if (!captureFile_) return;
    const QByteArray end = project::captureEnd(Osc_Rows);
    const bool written = captureFile_->write(end) == end.size() && captureFile_->flush();
    const QString why = captureFile_->errorString();
    captureFile_.reset();
    if (!written) core::fail(why);
}

void KV_Log_HS::closeCapture() {
    Timer1.setTimerEnabled(false);
    Osc_Stopped = true;
    if (MSComm1.portOpen()) MSComm1.setPortOpen(false);
    portHeld_.reset();
}

void KV_Log_HS::Stop_HSLogg_Click() {
    stopCapture(true);
}

void KV_Log_HS::stopCapture(bool tellUser) {
    if (!MSComm1.portOpen()) return;
    // No tick may find the box silent while the tail is being taken.
    Timer1.setTimerEnabled(false);
    const auto summary = [this] {
        return QString::number(Osc_Rows) + QStringLiteral(" samples were captured. Time: ");
    };
    try {
        MSComm1.output(QByteArray(" "));
        takeTail();
        closeCapture();
        finishFile();
        if (tellUser)
            core::messages().show(
                summary() + core::formatNumber(Osc_Rows * 10.0 / boxlink::portState().Baud_rate, "0.0") +
                QStringLiteral("sek"));
    } catch (const core::Failure &) {
        if (tellUser) critical(QStringLiteral("Please check conection"));
        core::ErrorScope es("");
        es.step([&] { closeCapture(); });
        es.step([&] { finishFile(); });
        if (tellUser)
            core::messages().show(
                summary() + core::formatNumber(Osc_Rows / double(boxlink::kDigitalSamplesPerSecond), "0.0") +
                QStringLiteral("sek"));
    }
    if (tellUser) showCapture();
}

void KV_Log_HS::showCapture() {
    core::ErrorScope es("");
    es.step([&] { Open_File(QDir(Osc_Folder).filePath(Osc_File_Name)); });
    Start_HSLogg.setEnabled(true);
    Stop_HSLogg.setEnabled(false);
    Osc_Chart.setVisible(true);
}

} // namespace diagnostics
