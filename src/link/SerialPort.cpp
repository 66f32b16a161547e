#include "link/SerialPort.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include "link/LinkState.h"
#include "core/Failure.h"

namespace boxlink {
namespace {

struct Framing {
    qint32 baud = 115200;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

std::optional<Framing> parseSettings(const QString &text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4) return std::nullopt;
    Framing f;
    bool ok = false;
    f.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || f.baud <= 0) return std::nullopt;
    static const std::map<QString, QSerialPort::Parity> parities = {{"n", QSerialPort::NoParity},
                                                                    {"e", QSerialPort::EvenParity},
                                                                    {"o", QSerialPort::OddParity},
                                                                    {"m", QSerialPort::MarkParity},
                                                                    {"s", QSerialPort::SpaceParity}};
    auto p = parities.find(parts[1].trimmed().toLower());
    if (p == parities.end()) return std::nullopt;
    f.parity = p->second;
    int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) return std::nullopt;
    f.dataBits = static_cast<QSerialPort::DataBits>(bits);
    static const std::map<QString, QSerialPort::StopBits> stops = {
        {"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}};
    auto s = stops.find(parts[3].trimmed());
    if (s == stops.end()) return std::nullopt;
    f.stopBits = s->second;
    return f;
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

// Output is handed to the system at once; a stalled line keeps the rest in the
// port's buffer, which the event loop drains later.
constexpr int kWriteWaitMs = 2000;

} // namespace

class SerialPort::Impl {
public:
    explicit Impl(SerialPort *owner) : owner_(owner) {
        QObject::connect(&port, &QSerialPort::readyRead, &context, [this] { received(); });
        QObject::connect(&port, &QSerialPort::errorOccurred, &context,
                         [this](QSerialPort::SerialPortError e) {
                             // Settings a device cannot take (a pseudo-terminal has no modem lines) are no
                             // line event.
                             if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError || configuring)
                                 return;
                             post(CommEvent::Error);
                         });
    }

    // Moves what the system has received into the port's buffer, running no events.
    void collect(int waitMs) {
        if (!port.isOpen()) return;
        port.waitForReadyRead(waitMs);
        if (port.error() == QSerialPort::TimeoutError) port.clearError();
    }

    QSerialPort port;
    QObject context;
    bool receivePosted = false;
    bool configuring = false;

private:
    void received() {
        int threshold = owner_->rThreshold_;
        if (threshold > 0 && !receivePosted && port.bytesAvailable() >= threshold) {
            receivePosted = true;
            post(CommEvent::Receive);
        }
    }

    // Events reach the owner only from the event loop, as a window message would.
    void post(CommEvent e) {
        QMetaObject::invokeMethod(
            &context,
            [this, e] {
                if (e == CommEvent::Receive) {
                    receivePosted = false;
                    if (!port.isOpen() || port.bytesAvailable() < owner_->rThreshold_) return;
                }
                if (port.isOpen()) owner_->deliver(e);
            },
            Qt::QueuedConnection);
    }

    SerialPort *owner_;
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    if (impl_ && impl_->port.isOpen()) impl_->port.close();
}

void SerialPort::setCommPort(int n) {
    if (portOpen()) core::fail(kPortAlreadyOpen);
    if (n < 1 || n > 32767) core::fail(kInvalidPortNumber);
    commPort_ = n;
}

void SerialPort::setSettings(const QString &text) {
    if (!parseSettings(text)) core::fail(core::kInvalidPropertyValue);
    settings_ = text;
    if (portOpen()) apply();
}

bool SerialPort::portOpen() const {
    return impl_ && impl_->port.isOpen();
}

void SerialPort::setPortOpen(bool open) {
    if (!open) {
        if (portOpen()) impl_->port.close();
        return;
    }
    if (portOpen()) core::fail(kPortAlreadyOpen);
    QString path;
    if (boxlink::hasState() && boxlink::state().portSource)
        path = boxlink::state().portSource->devicePath(commPort_);
    if (path.isEmpty()) core::fail(kInvalidPortNumber);
    if (!impl_) impl_ = std::make_unique<Impl>(this);
    QSerialPort &p = impl_->port;
    p.setPortName(path);
    p.setReadBufferSize(inBufferSize_);
    apply();
    impl_->configuring = true;
    const bool opened = p.open(QIODevice::ReadWrite);
    impl_->configuring = false;
    if (!opened) {
        auto error = p.error();
        QString text = p.errorString();
        p.clearError();
        if (error == QSerialPort::DeviceNotFoundError) core::fail(kInvalidPortNumber);
        if (error == QSerialPort::PermissionError) core::fail(kPortAlreadyOpen);
        core::fail(text);
    }
    impl_->receivePosted = false;
    apply();
}

void SerialPort::apply() {
    if (!impl_) return;
    QSerialPort &p = impl_->port;
    impl_->configuring = true;
    Framing f = *parseSettings(settings_);
    p.setBaudRate(f.baud);
    p.setParity(f.parity);
    p.setDataBits(f.dataBits);
    p.setStopBits(f.stopBits);
    p.setFlowControl(flowOf(handshake_));
    if (p.isOpen()) {
        // Lines a device does not have (a pseudo-terminal has no modem lines) are left alone.
        p.setDataTerminalReady(dtr_);
        if (flowOf(handshake_) != QSerialPort::HardwareControl) p.setRequestToSend(rts_);
    }
    p.clearError();
    impl_->configuring = false;
}

void SerialPort::setDTREnable(bool on) {
    dtr_ = on;
    if (portOpen()) apply();
}

void SerialPort::setRTSEnable(bool on) {
    rts_ = on;
    if (portOpen()) apply();
}

void SerialPort::setHandshaking(Handshake h) {
    handshake_ = h;
    if (portOpen()) apply();
}

void SerialPort::setInBufferSize(int bytes) {
    if (portOpen()) core::fail(kPortAlreadyOpen);
    if (bytes < 1) core::fail(core::kInvalidPropertyValue);
    inBufferSize_ = bytes;
}

void SerialPort::setOutBufferSize(int bytes) {
    if (portOpen()) core::fail(kPortAlreadyOpen);
    if (bytes < 1) core::fail(core::kInvalidPropertyValue);
    outBufferSize_ = bytes;
}

void SerialPort::setInputLen(int n) {
    if (n < 0) core::fail(core::kInvalidPropertyValue);
    inputLen_ = n;
}

void SerialPort::setRThreshold(int n) {
    if (n < 0) core::fail(core::kInvalidPropertyValue);
    rThreshold_ = n;
}

int SerialPort::inBufferCount() {
    if (!portOpen()) core::fail(kPortNotOpen);
    impl_->collect(0);
    return static_cast<int>(impl_->port.bytesAvailable());
}

void SerialPort::setInBufferCount(int n) {
    if (!portOpen()) core::fail(kPortNotOpen);
    if (n != 0) core::fail(core::kInvalidPropertyValue);
    impl_->collect(0);
    impl_->port.clear(QSerialPort::Input);
    impl_->port.readAll();
}

QByteArray SerialPort::inputBytes() {
    if (!portOpen()) core::fail(kPortNotOpen);
    impl_->collect(0);
    QByteArray bytes = inputLen_ > 0 ? impl_->port.read(inputLen_) : impl_->port.readAll();
    if (nullDiscard_) bytes.replace('\0', QByteArray());
    return bytes;
}

QString SerialPort::input() {
    return QString::fromLatin1(inputBytes());
}

void SerialPort::output(const QString &text) {
    output(text.toLatin1());
}

void SerialPort::output(const QByteArray &bytes) {
    if (!portOpen()) core::fail(kPortNotOpen);
    QSerialPort &p = impl_->port;
    p.write(bytes);
    p.flush();
    QElapsedTimer t;
    t.start();
    while (p.bytesToWrite() > 0 && t.elapsed() < kWriteWaitMs)
        p.waitForBytesWritten(50);
    if (p.error() == QSerialPort::TimeoutError) p.clearError();
}

void SerialPort::waitForInput(int ms) {
    if (!portOpen()) core::fail(kPortNotOpen);
    impl_->collect(ms);
}

void SerialPort::deliver(CommEvent e) {
    commEvent_ = e;
    try {
        if (onComm) onComm();
    } catch (const std::exception &) {
        // Handlers report their own failures; none may escape into the event loop.
    }
    commEvent_ = CommEvent::None;
}

} // namespace boxlink
