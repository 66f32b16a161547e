/*
 * Turns the port's stored properties into line settings, opens and closes a byte line with them,
 * and brings the line's bytes and events to the owner. The setters check and store a value;
 * apply() gathers them all and hands them to the line, at opening and again when a setting changes
 * while open. Input and failures come back through the callbacks set in Impl::attach, are queued
 * by post and reach onComm through deliver, from the event loop. Each opening gets a new line,
 * while Impl stays for the life of the port.
 */
#include "link/SerialPort.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <optional>

#include "core/Context.h"
#include "core/Failure.h"
#include "link/PortLines.h"

namespace boxlink {
namespace {

// Needs exactly four fields and gives nothing if one is bad. "9600,E,7,1.5" becomes 9600 baud,
// even parity, 7 bits, one and a half stop bits. The handshake and modem lines keep their defaults
// here; apply() fills them in.
std::optional<LineSettings> parseSettings(const QString &text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4) return std::nullopt;
    LineSettings f;
    bool ok = false;
    f.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || f.baud <= 0) return std::nullopt;
    static const std::map<QString, Parity> parities = {{"n", Parity::None},
                                                       {"e", Parity::Even},
                                                       {"o", Parity::Odd},
                                                       {"m", Parity::Mark},
                                                       {"s", Parity::Space}};
    auto p = parities.find(parts[1].trimmed().toLower());
    if (p == parities.end()) return std::nullopt;
    f.parity = p->second;
    int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) return std::nullopt;
    f.dataBits = bits;
    static const std::map<QString, StopBits> stops = {
        {"1", StopBits::One}, {"1.5", StopBits::OneAndHalf}, {"2", StopBits::Two}};
    auto s = stops.find(parts[3].trimmed());
    if (s == stops.end()) return std::nullopt;
    f.stopBits = s->second;
    return f;
}

} // namespace

class SerialPort::Impl {
public:
    explicit Impl(SerialPort *owner) : owner_(owner) {}

    void attach(std::unique_ptr<Transport> transport) {
        // The previous line, closed by now, is destroyed by this assignment.
        line = std::move(transport);
        line->inputArrived = [this] { received(); };
        // The failure text is stored at once, but the event waits in the queue, so a handler never
        // runs inside the line's own read or write.
        line->failed = [this](LineFailure failure, const QString &why) {
            owner_->lineFailed(failure, why);
            post(failure == LineFailure::Gone ? CommEvent::Lost : CommEvent::Error);
        };
        // A receive event still queued from the earlier line is dropped by its generation without
        // clearing this flag; left set, it would keep the new line from ever raising one.
        receivePosted = false;
        ++generation;
    }
    bool isOpen() const { return line && line->isOpen(); }

    std::unique_ptr<Transport> line;
    // Queued events are bound to this object, so Qt drops them when Impl is destroyed and none
    // runs on a dead port.
    QObject context;
    bool receivePosted = false;
    // Events of an earlier line are not this one's.
    int generation = 0;

private:
    void received() {
        int threshold = owner_->rThreshold_;
        // At a threshold of 100, 99 buffered bytes raise nothing and the 100th raises one event.
        // While that one is queued, further bytes add no second.
        if (threshold > 0 && !receivePosted && line->bytesAvailable() >= threshold) {
            receivePosted = true;
            post(CommEvent::Receive);
        }
    }

    // Events reach the owner only from the event loop, as a window message would.
    void post(CommEvent e) {
        QMetaObject::invokeMethod(
            &context,
            [this, e, posted = generation] {
                if (posted != generation) return;
                if (e == CommEvent::Receive) {
                    // Cleared before the handler runs, so that bytes arriving during it can queue
                    // the next event.
                    receivePosted = false;
                    // A reply wait may have taken the bytes since the event was queued, so the
                    // count is checked again.
                    if (!isOpen() || line->bytesAvailable() < owner_->rThreshold_) return;
                }
                // A lost device has already closed its line, so Lost must pass without an open
                // port; the other events are dropped once it is closed.
                if (isOpen() || e == CommEvent::Lost) owner_->deliver(e);
            },
            Qt::QueuedConnection);
    }

    SerialPort *owner_;
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    if (portOpen()) impl_->line->close();
}

Transport &SerialPort::line() {
    return *impl_->line;
}

void SerialPort::setCommPort(int n) {
    if (portOpen()) core::fail(kPortAlreadyOpen);
    if (n < 1 || n > 32767) core::fail(kInvalidPortNumber);
    commPort_ = n;
}

void SerialPort::setSettings(const QString &text) {
    // Only text that parses is ever stored, which is what lets apply() use the parsed result
    // without a check.
    if (!parseSettings(text)) core::fail(core::kInvalidPropertyValue);
    settings_ = text;
    if (portOpen()) apply();
}

bool SerialPort::portOpen() const {
    return impl_ && impl_->isOpen();
}

void SerialPort::setPortOpen(bool open) {
    if (!open) {
        if (portOpen()) impl_->line->close();
        return;
    }
    if (portOpen()) core::fail(kPortAlreadyOpen);
    QString path;
    TransportFactory transports;
    if (hasPortLines()) {
        auto &lines = portLines();
        if (lines.portSource) path = lines.portSource->devicePath(commPort_);
        transports = lines.transports;
    }
    // The path stays empty when no port lines are set up, when they have no source, or when the
    // source knows no device for this number.
    if (path.isEmpty()) core::fail(kInvalidPortNumber);
    // A factory may decline a path by returning null; the system's serial device is then used.
    std::unique_ptr<Transport> transport = transports ? transports(path) : nullptr;
    if (!transport) transport = makeSerialTransport(path);
    if (!impl_) impl_ = std::make_unique<Impl>(this);
    // The callbacks and settings must be in place before open(), because the serial device applies
    // its stored settings while opening. apply() in turn does nothing until a line is attached.
    impl_->attach(std::move(transport));
    lossNoted_ = errorNoted_ = false;
    apply();
    QString why;
    // A missing device reads as an invalid port number and one held elsewhere as already open;
    // other errors carry the system's own text. After a failure the closed line stays attached
    // until the next opening replaces it.
    switch (impl_->line->open(why)) {
    case OpenError::None:
        return;
    case OpenError::NotFound:
        core::fail(kInvalidPortNumber);
    case OpenError::InUse:
        core::fail(kPortAlreadyOpen);
    case OpenError::Other:
        break;
    }
    core::fail(why);
}

void SerialPort::apply() {
    if (!impl_ || !impl_->line) return;
    LineSettings s = *parseSettings(settings_);
    s.handshake = handshake_;
    s.dtr = dtr_;
    s.rts = rts_;
    s.inBufferSize = inBufferSize_;
    impl_->line->configure(s);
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
    return static_cast<int>(line().bytesAvailable());
}

void SerialPort::setInBufferCount(int n) {
    if (!portOpen()) core::fail(kPortNotOpen);
    if (n != 0) core::fail(core::kInvalidPropertyValue);
    line().discardInput();
}

QByteArray SerialPort::inputBytes() {
    if (!portOpen()) core::fail(kPortNotOpen);
    QByteArray bytes = line().read(inputLen_);
    // Zero bytes go after the read, so the result can be shorter than inputLen_: at a limit of 4,
    // the bytes 41 00 42 43 come back as three.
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
    line().write(bytes);
}

void SerialPort::waitForInput(int ms) {
    if (!portOpen()) core::fail(kPortNotOpen);
    line().waitForInput(ms);
}

bool SerialPort::lineStillThere() {
    return portOpen() && line().stillThere();
}

void SerialPort::lineFailed(LineFailure failure, const QString &why) {
    lineError_ = why;
    // Loss and error are noted separately, so a logged write error does not hide a later loss.
    // lineError_ takes the newest text even when nothing is logged.
    bool &noted = failure == LineFailure::Gone ? lossNoted_ : errorNoted_;
    if (noted || !core::hasDebugLog()) return;
    noted = true;
    const QString port = QStringLiteral("Port COM") + QString::number(commPort_);
    core::debugLog().write(
        port + (failure == LineFailure::Gone ? QStringLiteral(" lost: ") : QStringLiteral(" error: ")) + why);
}

// commEvent_ holds the event only while onComm runs and returns to None even if the handler
// throws.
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
