#pragma once
// The byte line under a port: the system's serial device, or in tests a simulated box.
// A line takes its settings while closed or open (one without modem lines or framing
// ignores them), moves bytes both ways without running window events, and tells its
// owner when input arrives or the line fails; the owner decides when to pass that on.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace boxlink {

enum class Handshake { None, XonXoff, RtsCts, Both };
enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

struct LineSettings {
    int baud = 115200;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Handshake handshake = Handshake::None;
    bool dtr = false;
    bool rts = false;
    int inBufferSize = 16384; // taken at the next opening
};

enum class OpenError { None, NotFound, InUse, Other };

// Gone: the device went away (unplugged, its box replaced); the line has closed itself.
// Error: anything else the system reported; the line stays open.
enum class LineFailure { Gone, Error };

class Transport {
public:
    virtual ~Transport() = default;

    // On failure `why` holds the system's text.
    virtual OpenError open(QString &why) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void configure(const LineSettings &settings) = 0;

    // Hands the bytes to the line and waits, boundedly, until they have left.
    virtual void write(const QByteArray &bytes) = 0;
    // What has arrived and was not read yet.
    virtual qint64 bytesAvailable() = 0;
    // At most `max` received bytes; `max` <= 0 takes all.
    virtual QByteArray read(qint64 max) = 0;
    virtual void discardInput() = 0;
    // Waits up to `ms` for more input and takes it in: only for the waits of a
    // request's reply, never in place of the input notice.
    virtual void waitForInput(int ms) = 0;
    // False when the open line no longer leads to the device its path names (the
    // device went away or another took its name); such a line closes itself.
    virtual bool stillThere() { return isOpen(); }

    // Set by the owner. May be called from inside any of the calls above.
    std::function<void()> inputArrived;
    std::function<void(LineFailure failure, const QString &why)> failed;
};

using TransportFactory = std::function<std::unique_ptr<Transport>(const QString &devicePath)>;

// The system's serial device at `devicePath`.
std::unique_ptr<Transport> makeSerialTransport(const QString &devicePath);

} // namespace boxlink
