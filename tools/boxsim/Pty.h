#pragma once
// A pseudo-terminal: the box talks on the master side, the program opens the slave
// device by its path. The slave stays open here for the pty's whole life, so the
// program may close and re-open its side without hanging the line up.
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
};

} // namespace boxsim
