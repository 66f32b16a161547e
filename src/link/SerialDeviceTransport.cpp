// The system's serial device, through QSerialPort.
#include <QElapsedTimer>
#include <QSerialPort>

#include "link/Transport.h"

namespace boxlink {
namespace {

// A stalled line keeps the rest in the port's buffer, which the event loop drains later.
constexpr int kWriteWaitMs = 2000;

QSerialPort::Parity parityOf(Parity p) {
    switch (p) {
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(StopBits s) {
    switch (s) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    case StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl flowOf(Handshake h) {
    switch (h) {
    case Handshake::XonXoff:
        return QSerialPort::SoftwareControl;
    case Handshake::RtsCts:
    case Handshake::Both:
        return QSerialPort::HardwareControl;
    case Handshake::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

class SerialDeviceTransport final : public Transport {
public:
    explicit SerialDeviceTransport(const QString &path) {
        port_.setPortName(path);
        QObject::connect(&port_, &QSerialPort::readyRead, &context_, [this] {
            if (inputArrived) inputArrived();
        });
        QObject::connect(&port_, &QSerialPort::errorOccurred, &context_,
                         [this](QSerialPort::SerialPortError e) {
                             // Settings a device cannot take (a pseudo-terminal has no modem lines) are no
                             // line failure.
                             if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError || configuring_)
                                 return;
                             if (failed) failed();
                         });
    }

    OpenError open(QString &why) override {
        port_.setReadBufferSize(settings_.inBufferSize);
        apply();
        configuring_ = true;
        const bool opened = port_.open(QIODevice::ReadWrite);
        configuring_ = false;
        if (!opened) {
            const auto error = port_.error();
            why = port_.errorString();
            port_.clearError();
            if (error == QSerialPort::DeviceNotFoundError) return OpenError::NotFound;
            if (error == QSerialPort::PermissionError) return OpenError::InUse;
            return OpenError::Other;
        }
        apply();
        return OpenError::None;
    }

    void close() override {
        if (port_.isOpen()) port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }

    void configure(const LineSettings &settings) override {
        settings_ = settings;
        apply();
    }

    void write(const QByteArray &bytes) override {
        port_.write(bytes);
        port_.flush();
        QElapsedTimer t;
        t.start();
        while (port_.bytesToWrite() > 0 && t.elapsed() < kWriteWaitMs)
            port_.waitForBytesWritten(50);
        clearTimeout();
    }

    qint64 bytesAvailable() override {
        collect(0);
        return port_.bytesAvailable();
    }

    QByteArray read(qint64 max) override {
        collect(0);
        return max > 0 ? port_.read(max) : port_.readAll();
    }

    void discardInput() override {
        collect(0);
        port_.clear(QSerialPort::Input);
        port_.readAll();
    }

    void waitForInput(int ms) override { collect(ms); }

private:
    // Moves what the system has received into the port's buffer, running no events.
    void collect(int waitMs) {
        if (!port_.isOpen()) return;
        port_.waitForReadyRead(waitMs);
        clearTimeout();
    }

    void clearTimeout() {
        if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
    }

    void apply() {
        configuring_ = true;
        port_.setBaudRate(settings_.baud);
        port_.setParity(parityOf(settings_.parity));
        port_.setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
        port_.setStopBits(stopBitsOf(settings_.stopBits));
        port_.setFlowControl(flowOf(settings_.handshake));
        if (port_.isOpen()) {
            // Lines a device does not have (a pseudo-terminal has no modem lines) are left alone.
            port_.setDataTerminalReady(settings_.dtr);
            if (flowOf(settings_.handshake) != QSerialPort::HardwareControl)
                port_.setRequestToSend(settings_.rts);
        }
        port_.clearError();
        configuring_ = false;
    }

    QSerialPort port_;
    QObject context_;
    LineSettings settings_;
    bool configuring_ = false;
};

} // namespace

std::unique_ptr<Transport> makeSerialTransport(const QString &devicePath) {
    return std::make_unique<SerialDeviceTransport>(devicePath);
}

} // namespace boxlink
