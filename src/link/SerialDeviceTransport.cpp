// The system's serial device, read from the event loop as bytes arrive.
//
// The input notice reads whatever is there; finding nothing is normal (a reply wait
// may have taken the bytes the notice was raised for) and never switches reading off.
// A device that hung up or went away closes the line at once, so no descriptor to a
// vanished device stays open, and is reported as gone.
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "link/Transport.h"

namespace boxlink {
namespace {

// A stalled line keeps the rest, which leaves as the line takes it.
constexpr int kWriteWaitMs = 2000;
constexpr int kWritePollMs = 50;

// The kernel's own terminal settings with a free speed (a speed such as 625000 has no
// B constant); its control characters are the kernel's 19, not the C library's.
struct KernelTermios2 {
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed;
    speed_t c_ospeed;
};
constexpr unsigned long kGetTermios2 = _IOR('T', 0x2A, KernelTermios2);
constexpr unsigned long kSetTermios2 = _IOW('T', 0x2B, KernelTermios2);
constexpr tcflag_t kSpeedBits = 0010017; // CBAUD
constexpr tcflag_t kFreeSpeed = 0010000; // BOTHER

struct SpeedCode {
    int baud;
    speed_t code;
};
constexpr SpeedCode kSpeedCodes[] = {
    {1200, B1200},       {2400, B2400},       {4800, B4800},     {9600, B9600},       {19200, B19200},
    {38400, B38400},     {57600, B57600},     {115200, B115200}, {230400, B230400},   {460800, B460800},
    {500000, B500000},   {576000, B576000},   {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000},
};

speed_t speedCodeOf(int baud) {
    for (const SpeedCode &s : kSpeedCodes)
        if (s.baud == baud) return s.code;
    return 0;
}

tcflag_t characterSizeOf(int bits) {
    switch (bits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Errors after which the descriptor leads nowhere any more.
bool meansDeviceGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF || error == ENOENT ||
           error == EPIPE;
}

class SerialDeviceTransport final : public Transport {
public:
    explicit SerialDeviceTransport(const QString &path) : path_(path) {}
    ~SerialDeviceTransport() override { close(); }

    OpenError open(QString &why) override {
        if (fd_ >= 0) return OpenError::None;
        const int fd = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            why = systemText(error);
            if (error == ENOENT || error == ENODEV || error == ENXIO) return OpenError::NotFound;
            if (error == EACCES || error == EBUSY || error == EPERM) return OpenError::InUse;
            return OpenError::Other;
        }
        // One holder at a time, also another program or another port object on the same device.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            why = systemText(EBUSY);
            ::close(fd);
            return OpenError::InUse;
        }
        termios t{};
        if (::tcgetattr(fd, &t) != 0) {
            why = systemText(errno);
            ::close(fd);
            return OpenError::Other;
        }
        ::ioctl(fd, TIOCEXCL);
        fd_ = fd;
        input_.clear();
        output_.clear();
        apply();
        readNotice_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(readNotice_.get(), &QSocketNotifier::activated, [this] { takeInput(); });
        writeNotice_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
        writeNotice_->setEnabled(false);
        QObject::connect(writeNotice_.get(), &QSocketNotifier::activated, [this] { sendOutput(0); });
        return OpenError::None;
    }

    // The notices stay (disabled) until the next opening: a close may come from inside one.
    void close() override {
        if (fd_ < 0) return;
        if (readNotice_) readNotice_->setEnabled(false);
        if (writeNotice_) writeNotice_->setEnabled(false);
        ::ioctl(fd_, TIOCNXCL);
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
        input_.clear();
        output_.clear();
    }

    bool isOpen() const override { return fd_ >= 0; }

    void configure(const LineSettings &settings) override {
        settings_ = settings;
        if (fd_ >= 0) apply();
    }

    void write(const QByteArray &bytes) override {
        if (fd_ < 0) return;
        output_ += bytes;
        sendOutput(kWriteWaitMs);
    }

    qint64 bytesAvailable() override { return input_.size(); }

    QByteArray read(qint64 max) override {
        const QByteArray out = max > 0 ? input_.left(max) : input_;
        input_.remove(0, out.size());
        return out;
    }

    void discardInput() override {
        if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
        input_.clear();
    }

    void waitForInput(int ms) override {
        if (fd_ < 0) return;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) > 0) takeInput();
    }

    bool stillThere() override {
        if (fd_ < 0) return false;
        if (hungUp()) {
            lose(QStringLiteral("Device disappeared from the system"));
            return false;
        }
        struct stat open {};
        struct stat named {};
        if (::fstat(fd_, &open) != 0 || ::stat(path_.toLocal8Bit().constData(), &named) != 0 ||
            open.st_rdev != named.st_rdev) {
            lose(path_ + QStringLiteral(" now names another device or none"));
            return false;
        }
        return true;
    }

private:
    bool hungUp() const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // Everything the system holds for us; nothing at all is no error.
    void takeInput() {
        bool arrived = false;
        char buffer[4096];
        while (fd_ >= 0) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                input_.append(buffer, n);
                arrived = true;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (n < 0) {
                lose(systemText(errno));
                return;
            }
            // End of input: a hung-up device says so; otherwise it was only empty.
            if (hungUp()) {
                lose(QStringLiteral("Device disappeared from the system"));
                return;
            }
            break;
        }
        if (arrived && inputArrived) inputArrived();
    }

    // Hands over what waits to go, waiting up to `waitMs` for room; the write notice
    // sends the rest as the line takes it.
    void sendOutput(int waitMs) {
        QElapsedTimer waited;
        waited.start();
        while (fd_ >= 0 && !output_.isEmpty()) {
            const ssize_t n = ::write(fd_, output_.constData(), size_t(output_.size()));
            if (n > 0) {
                output_.remove(0, n);
                continue;
            }
            const int error = n < 0 ? errno : EIO;
            if (error == EINTR) continue;
            if (error == EAGAIN || error == EWOULDBLOCK) {
                const qint64 left = waitMs - waited.elapsed();
                if (left <= 0) break;
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, int(std::min<qint64>(left, kWritePollMs)));
                continue;
            }
            if (meansDeviceGone(error)) {
                lose(systemText(error));
                return;
            }
            output_.clear();
            if (failed) failed(LineFailure::Error, systemText(error));
            break;
        }
        if (writeNotice_ && fd_ >= 0) writeNotice_->setEnabled(!output_.isEmpty());
    }

    void lose(const QString &why) {
        close();
        if (failed) failed(LineFailure::Gone, why);
    }

    void apply() {
        termios t{};
        if (::tcgetattr(fd_, &t) != 0) return;
        ::cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
        t.c_cflag |= characterSizeOf(settings_.dataBits);
        switch (settings_.parity) {
        case Parity::Even:
            t.c_cflag |= PARENB;
            break;
        case Parity::Odd:
            t.c_cflag |= PARENB | PARODD;
            break;
        case Parity::Mark:
            t.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case Parity::Space:
            t.c_cflag |= PARENB | CMSPAR;
            break;
        case Parity::None:
            break;
        }
        if (settings_.parity != Parity::None) t.c_iflag |= INPCK;
        if (settings_.stopBits != StopBits::One) t.c_cflag |= CSTOPB;
        const bool hardware =
            settings_.handshake == Handshake::RtsCts || settings_.handshake == Handshake::Both;
        const bool software =
            settings_.handshake == Handshake::XonXoff || settings_.handshake == Handshake::Both;
        if (hardware) t.c_cflag |= CRTSCTS;
        t.c_iflag &= ~(IXON | IXOFF | IXANY);
        if (software) t.c_iflag |= IXON | IXOFF;
        // A read of an empty line answers "nothing yet"; only a hung-up line ends its input.
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        const speed_t code = speedCodeOf(settings_.baud);
        if (code != 0) ::cfsetspeed(&t, code);
        ::tcsetattr(fd_, TCSANOW, &t);
        if (code == 0) setFreeSpeed(settings_.baud);
        // Lines a device does not have (a pseudo-terminal has no modem lines) are left alone.
        setModemLine(TIOCM_DTR, settings_.dtr);
        if (!hardware) setModemLine(TIOCM_RTS, settings_.rts);
    }

    void setFreeSpeed(int baud) {
        KernelTermios2 t{};
        if (::ioctl(fd_, kGetTermios2, &t) != 0) return;
        t.c_cflag &= ~kSpeedBits;
        t.c_cflag |= kFreeSpeed;
        t.c_ispeed = t.c_ospeed = speed_t(baud);
        ::ioctl(fd_, kSetTermios2, &t);
    }

    void setModemLine(int line, bool on) { ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line); }

    QString path_;
    int fd_ = -1;
    LineSettings settings_;
    QByteArray input_;
    QByteArray output_;
    std::unique_ptr<QSocketNotifier> readNotice_;
    std::unique_ptr<QSocketNotifier> writeNotice_;
};

} // namespace

std::unique_ptr<Transport> makeSerialTransport(const QString &devicePath) {
    return std::make_unique<SerialDeviceTransport>(devicePath);
}

} // namespace boxlink
