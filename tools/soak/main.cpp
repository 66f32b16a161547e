// Streams live frames from the box simulator over a pseudo-terminal into the program's
// own online path (a fresh installation's folder, the real start-up, the log window's
// stream and watchdog on real timers) for a while, and prints what a tuner would lose:
// stream restarts and frames that never became rows.
//
//   orvex-soak [--minutes M] [--frame-ms N] [--link PATH] [--record]
//
// --minutes  how long the connection streams (10 by default);
// --frame-ms a frame every N milliseconds (10 by default);
// --link     the simulator's line also under PATH (a device name such as /dev/ttyUSB11,
//            opened through its COM number as a user's port); without it the line is
//            listed under a COM number of its own;
// --record   REC once online: the rows go to numbered project files as well.
//
// The exit status is 0 when no stream restarted and no frame was lost.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <unistd.h>

#include "app/App.h"
#include "boxsim/Simulator.h"
#include "core/CoreState.h"
#include "link/PortSource.h"
#include "link/StreamFrames.h"
#include "logging/LogState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"
#include "ui/HandlerScope.h"
#include "ui/OnlinePort.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kListedCom = 5;

struct Options {
    double minutes = 10;
    int frameMs = 10;
    QString link;
    bool record = false;
};

bool parseOptions(int argc, char **argv, Options &o) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--minutes") == 0 && hasValue)
            o.minutes = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--frame-ms") == 0 && hasValue)
            o.frameMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--link") == 0 && hasValue)
            o.link = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--record") == 0)
            o.record = true;
        else
            return false;
    }
    return o.minutes > 0 && o.frameMs > 0;
}

// Message boxes answered as a tuner going online would: Yes to a question, OK otherwise.
class AnsweringMessages final : public platform::MessageBoxes {
public:
    platform::Answer show(const QString &text, platform::Buttons b, platform::Icon,
                          const QString &) override {
        texts << text;
        return b == platform::Buttons::YesNo || b == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                                    : platform::Answer::Ok;
    }
    void notify(const QString &text, const QString &) override { texts << text; }
    QStringList texts;
};

class ProgramFolder final : public platform::Folders {
public:
    explicit ProgramFolder(QString root) : root_(std::move(root)) {}
    QString programFolder() override { return root_; }
    QString documentsFolder() override { return root_; }
    QString userDataFolder() override { return root_; }
    QString userProfile() override { return root_; }

private:
    QString root_;
};

bool copyFolder(const QString &from, const QString &to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

bool setComPort(const QString &ini, int com) {
    QFile f(ini);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray text = f.readAll();
    f.close();
    const qsizetype at = text.indexOf("comport1=");
    if (at < 0) return false;
    const qsizetype end = text.indexOf('\n', at);
    const qsizetype cr = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
    text.replace(at, cr - at, "comport1=" + QByteArray::number(com));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Frames that carry their own number, so that a lost one shows as a gap.
std::vector<uint16_t> numberedFrame(long index) {
    std::vector<uint16_t> v(size_t(boxlink::kStreamChannels), 1000);
    v[0] = uint16_t(index & 0xFFFF);
    v[1] = uint16_t(index >> 16);
    v[2] = uint16_t(500 + index % 3000);
    return v;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: orvex-soak [--minutes M] [--frame-ms N] [--link PATH] [--record]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    boxsim::Simulator sim;
    sim.setFramePeriod(options.frameMs / 1000.0);
    sim.with([](boxsim::Box &b) { b.frameValues = numberedFrame; });
    int com = kListedCom;
    if (!options.link.isEmpty()) {
        const QByteArray target = QFile::symLinkTarget(sim.slavePath()).toLocal8Bit();
        const QByteArray path = options.link.toLocal8Bit();
        ::unlink(path.constData());
        if (::symlink(target.constData(), path.constData()) != 0) {
            std::perror("symlink");
            return 1;
        }
        com = boxlink::comNumberOfTty(QFileInfo(options.link).fileName());
        if (com == 0) {
            std::fprintf(stderr, "%s names no COM port\n", qPrintable(options.link));
            return 2;
        }
    }

    QTemporaryDir folder;
    if (!copyFolder(QStringLiteral(ORVEX_DIST_DIR), folder.path()) ||
        !setComPort(folder.filePath(QStringLiteral("RX30.ini")), com)) {
        std::fprintf(stderr, "could not lay out the program folder\n");
        return 1;
    }
    auto platform = platform::makeDesktopPlatform();
    auto messages = std::make_unique<AnsweringMessages>();
    AnsweringMessages &answered = *messages;
    platform->messages = std::move(messages);
    platform->folders = std::make_unique<ProgramFolder>(folder.path());
    app::App::install(std::make_unique<app::App>(std::move(platform)));
    auto &app = app::app();
    if (options.link.isEmpty()) {
        auto ports = std::make_unique<boxlink::ListedPortSource>();
        ports->add(com, sim.slavePath());
        app.port.portSource = std::move(ports);
    }
    app.setViews(std::make_unique<ui::qt::QtViewHost>());

    // The dialog before the stream is answered READ, as soon as it shows.
    QTimer answerDialog;
    QObject::connect(&answerDialog, &QTimer::timeout, [&] {
        if (!ui::forms().loaded<logwin::Online_dialog>()) return;
        auto &dialog = ui::form<logwin::Online_dialog>();
        if (dialog.shown() && !app.stream.Online_dialog_answered) dialog.ReadButton.click();
    });
    answerDialog.start(50);

    // Every decoded row's frame number, through the program's own row conversion.
    std::set<long> decoded;
    long firstDecoded = -1;
    logwin::KV_Log &log = ui::form<logwin::KV_Log>();
    log.online().stream().calculateRow = [&](int row) {
        const auto &raw = app.log.session.LogRawArray;
        const long index = long(raw.at(row, 0)) + 65536L * long(raw.at(row, 1));
        if (firstDecoded < 0) firstDecoded = index;
        decoded.insert(index);
        log.Calculate_Data(row);
    };
    int alerts = 0;
    bool alertShown = false;
    QTimer watchAlert;
    QObject::connect(&watchAlert, &QTimer::timeout, [&] {
        const bool shown = log.online().txt_NoConnection_alert.visible();
        if (shown && !alertShown) ++alerts;
        alertShown = shown;
    });
    watchAlert.start(100);

    {
        const ui::HandlerScope starting;
        auto &main = ui::form<mainwin::BoostProgMain>();
        main.Form_Load();
        main.show();
    }
    if (!app.stream.Box_Online) {
        const ui::HandlerScope connecting;
        ui::onlinePort().startOnline();
    }
    if (!app.stream.Box_Online) {
        std::fprintf(stderr, "the program did not go online: %s\n", qPrintable(answered.texts.join(" | ")));
        return 1;
    }
    if (options.record) {
        const ui::HandlerScope recording;
        log.online().cmd_Start_Recording_Click();
    }
    const auto starts = [&] { return long(sim.receivedBytes().count("bL00")); };
    const long startsBefore = starts();

    std::printf("streaming %d ms frames for %.1f min on %s (COM%d)%s\n", options.frameMs, options.minutes,
                qPrintable(options.link.isEmpty() ? sim.slavePath() : options.link), com,
                options.record ? ", recording" : "");
    std::fflush(stdout);
    QEventLoop loop;
    int minute = 0;
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, [&] {
        std::printf("  %d min: %zu frames decoded, %ld restarts\n", ++minute, decoded.size(),
                    starts() - startsBefore);
        std::fflush(stdout);
    });
    progress.start(60000);
    QTimer::singleShot(int(options.minutes * 60000), &loop, &QEventLoop::quit);
    loop.exec();
    progress.stop();

    const long restarts = starts() - startsBefore;
    const long sent = sim.with([](boxsim::Box &b) { return b.framesSent; });
    const long last = decoded.empty() ? -1 : *decoded.rbegin();
    const long span = decoded.empty() ? 0 : last - firstDecoded + 1;
    const long lost = span - long(decoded.size());
    {
        const ui::HandlerScope stopping;
        ui::onlinePort().stopOnline();
    }
    QFile debugFile(folder.filePath(QStringLiteral("Debug_file.log")));
    int errorLines = 0;
    if (debugFile.open(QIODevice::ReadOnly))
        for (const QByteArray &line : debugFile.readAll().split('\n'))
            if (line.startsWith("Error in")) ++errorLines;

    std::printf("frames sent: %ld\n", sent);
    std::printf("frames decoded: %zu (frame %ld to %ld)\n", decoded.size(), firstDecoded, last);
    std::printf("frames lost: %ld\n", lost);
    std::printf("stream restarts: %ld\n", restarts);
    std::printf("alerts shown: %d\n", alerts);
    std::printf("Debug_file.log error lines: %d\n", errorLines);
    std::fflush(stdout);
    if (!options.link.isEmpty()) ::unlink(options.link.toLocal8Bit().constData());
    // The program's own shut-down is not what this measures.
    std::_Exit(restarts == 0 && lost == 0 ? 0 : 1);
}
