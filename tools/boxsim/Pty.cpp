#include "boxsim/Pty.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace boxsim {

Pty::Pty() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    // Raw line: every byte passes unchanged, nothing is echoed back to the box.
    termios t{};
    tcgetattr(slave_, &t);
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    char dir[] = "/tmp/boxsim-XXXXXX";
    if (!::mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
    linkDir_ = QString::fromLocal8Bit(dir);
    // A name no other pty shares, also in serial-port lock files.
    const char *number = std::strrchr(name, '/');
    slavePath_ =
        QStringLiteral("%1/tty-%2-%3").arg(linkDir_).arg(::getpid()).arg(QString::fromLocal8Bit(number + 1));
    if (::symlink(name, slavePath_.toLocal8Bit().constData()) != 0)
        throw std::runtime_error("symlink failed");
}

Pty::~Pty() {
    ::unlink(slavePath_.toLocal8Bit().constData());
    ::rmdir(linkDir_.toLocal8Bit().constData());
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

} // namespace boxsim
