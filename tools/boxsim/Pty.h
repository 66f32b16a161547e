#pragma once
// A pseudo-terminal: the box talks on the master side, the program opens the slave
// device by its path. The slave stays open here for the pty's whole life, so the
// program may close and re-open its side without hanging the line up.
// The program gets a link of its own to the slave device: once the pty is gone the
// link is gone too, so a re-open fails even when another process's new pty has taken
// the same /dev/pts number.
#include <QString>

namespace boxsim {

class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    int masterFd() const { return master_; }
    const QString &slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString linkDir_;
};

} // namespace boxsim
