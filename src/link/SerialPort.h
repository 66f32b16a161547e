#pragma once
// The program's serial port object: a message-based port control over a byte line
// (link/Transport.h), the system's serial device unless PortLines::transports opens
// another for the device path. Its properties are set while it is closed and take
// effect when it opens; a failing open, a bad setting or I/O on a closed port throws
// core::Failure.
//
// Bytes pass unchanged both ways (one character per byte, Latin-1). The line takes
// in what arrives as the event loop tells it; the receive event is delivered only
// while window events are pumped (Clock::processEvents). Only waitForInput takes in
// input without events, for the waits of a request's reply. A line failure is noted
// once per opening in the debug log and raised as an event: Lost when the device went
// away (the port is closed by then), Error otherwise.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "link/Transport.h"

namespace boxlink {

// Overrun and RxOver: input lost in the device or past the input buffer. Lost: the
// device went away (unplugged, its box replaced) and the port has closed.
enum class CommEvent { None, Receive, Error, Overrun, RxOver, Lost };

// Failure texts of the port.
inline const QString kPortAlreadyOpen = QStringLiteral("Port already open");
inline const QString kInvalidPortNumber = QStringLiteral("Invalid port number");
inline const QString kPortNotOpen = QStringLiteral("Operation valid only when the port is open");

class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    int commPort() const { return commPort_; }
    void setCommPort(int n); // fails while open or outside 1..32767
    const QString &settings() const { return settings_; }
    void setSettings(const QString &text); // "115200,n,8,1"; applied at once when open

    bool portOpen() const;
    void setPortOpen(bool open);

    bool dtrEnable() const { return dtr_; }
    void setDTREnable(bool on);
    bool rtsEnable() const { return rts_; }
    void setRTSEnable(bool on);
    Handshake handshaking() const { return handshake_; }
    void setHandshaking(Handshake h);
    int inBufferSize() const { return inBufferSize_; }
    void setInBufferSize(int bytes);
    int outBufferSize() const { return outBufferSize_; }
    void setOutBufferSize(int bytes);
    bool nullDiscard() const { return nullDiscard_; }
    void setNullDiscard(bool on) { nullDiscard_ = on; }
    // Characters a read takes at most; 0 takes everything buffered.
    int inputLen() const { return inputLen_; }
    void setInputLen(int n);
    // Buffered characters that raise the receive event; 0 raises none.
    int rThreshold() const { return rThreshold_; }
    void setRThreshold(int n);

    // Characters received and not yet read.
    int inBufferCount();
    // Only 0 is meaningful: discards the received input.
    void setInBufferCount(int n);
    // Takes the buffered input (all of it, or at most inputLen characters).
    QString input();
    QByteArray inputBytes();
    // Hands the whole text to the port.
    void output(const QString &text);
    void output(const QByteArray &bytes);

    // Waits up to `ms` for input to arrive without running window events.
    void waitForInput(int ms);
    // False when the port is closed or its device is no longer there; a port whose
    // device went away closes and raises the lost event.
    bool lineStillThere();
    // The system's text of the line's last failure.
    const QString &lineError() const { return lineError_; }

    // The event being delivered to onComm.
    CommEvent commEvent() const { return commEvent_; }
    std::function<void()> onComm;

private:
    class Impl;
    void apply();
    void deliver(CommEvent e);
    void lineFailed(LineFailure failure, const QString &why);
    Transport &line();

    int commPort_ = 1;
    QString settings_ = QStringLiteral("115200,n,8,1");
    bool dtr_ = false;
    bool rts_ = false;
    Handshake handshake_ = Handshake::None;
    int inBufferSize_ = 16384;
    int outBufferSize_ = 16384;
    bool nullDiscard_ = false;
    int inputLen_ = 0;
    int rThreshold_ = 100;
    CommEvent commEvent_ = CommEvent::None;
    QString lineError_;
    // This opening's failures already noted in the debug log.
    bool lossNoted_ = false;
    bool errorNoted_ = false;
    std::unique_ptr<Impl> impl_;
};

} // namespace boxlink
