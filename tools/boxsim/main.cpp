// The box simulator as a program, for trying Orvex by hand: it plays a box on a
// pseudo-terminal until it is stopped (Ctrl+C).
//
//   orvex-boxsim [--link PATH] [--image FILE] [--log-memory FILE] [--frame-ms N]
//
// --link puts a symbolic link to the line at PATH (for example /dev/ttyUSB0, so the
//        program's port list offers it under that device's COM number);
// --image loads the box's settings image (up to 2048 bytes) from FILE;
// --log-memory loads the box's log-configuration memory (up to 10240 bytes) from FILE,
//        for example an erased one (all 0xFF) as a new box has;
// --frame-ms streams a frame every N milliseconds (50 by default).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "boxsim/Simulator.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) {
    stopRequested = 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: orvex-boxsim [--link PATH] [--image FILE] [--log-memory FILE] [--frame-ms N]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QString link;
    QString imageFile;
    QString logMemoryFile;
    int frameMs = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--link") == 0 && hasValue)
            link = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--image") == 0 && hasValue)
            imageFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--log-memory") == 0 && hasValue)
            logMemoryFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--frame-ms") == 0 && hasValue && (frameMs = std::atoi(argv[++i])) > 0)
            continue;
        else
            return usage();
    }

    boxsim::Simulator sim;
    if (frameMs > 0) sim.setFramePeriod(frameMs / 1000.0);
    // The file's bytes from the start of the memory; what it does not cover stays.
    const auto load = [&](const QString &file, qsizetype size, auto memory) {
        if (file.isEmpty()) return true;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return false;
        }
        const QByteArray bytes = f.read(size);
        sim.with([&](boxsim::Box &box) {
            for (qsizetype i = 0; i < bytes.size(); ++i)
                (box.*memory)[static_cast<size_t>(i)] = static_cast<uint8_t>(bytes[i]);
        });
        return true;
    };
    if (!load(imageFile, boxsim::kImageSize, &boxsim::Box::image)) return 1;
    if (!load(logMemoryFile, boxsim::kLogMemorySize, &boxsim::Box::logMemory)) return 1;

    const QByteArray target = QFile::symLinkTarget(sim.slavePath()).toLocal8Bit();
    if (!link.isEmpty()) {
        const QByteArray path = link.toLocal8Bit();
        ::unlink(path.constData());
        if (::symlink(target.constData(), path.constData()) != 0) {
            std::perror("symlink");
            return 1;
        }
    }
    std::printf("%s\n", link.isEmpty() ? target.constData() : link.toLocal8Bit().constData());
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested)
        ::pause();
    if (!link.isEmpty()) ::unlink(link.toLocal8Bit().constData());
    return 0;
}
