#pragma once
// The seams a benchmark runs on: a real monotonic clock, a folder of its own and
// message boxes that show nothing (Yes to a question, Ok otherwise).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "platform/Platform.h"

namespace bench {

class SilentMessages final : public platform::MessageBoxes {
public:
    platform::Answer show(const QString &, platform::Buttons b, platform::Icon, const QString &) override {
        return b == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
    }
    void notify(const QString &, const QString &) override {}
};

class SteadyClock final : public platform::Clock {
public:
    SteadyClock() { timer.start(); }
    double monotonicSeconds() override { return timer.nsecsElapsed() / 1e9; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void processEvents() override {}
    void sleepMs(int) override {}
    QElapsedTimer timer;
};

class TempFolders final : public platform::Folders {
public:
    explicit TempFolders(QString root) : root_(std::move(root)) {}
    QString programFolder() override { return root_; }
    QString documentsFolder() override { return root_; }
    QString userDataFolder() override { return root_; }
    QString userProfile() override { return root_; }

private:
    QString root_;
};

inline std::unique_ptr<platform::Platform> benchPlatform(const QString &folder) {
    auto p = std::make_unique<platform::Platform>();
    p->messages = std::make_unique<SilentMessages>();
    p->clock = std::make_unique<SteadyClock>();
    p->folders = std::make_unique<TempFolders>(folder);
    return p;
}

// A benchmark program's main: the seams' file and time calls need Qt's application object.
inline int runBenchmarks(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Draws a few common controls once: the running program has drawn its main window
// before any other opens, so its fonts and style are loaded by then.
inline void drawFirstWindow() {
    QWidget w;
    w.resize(400, 300);
    auto *layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("Label"), &w));
    layout->addWidget(new QPushButton(QStringLiteral("Button"), &w));
    layout->addWidget(new QScrollBar(Qt::Horizontal, &w));
    layout->addWidget(new QComboBox(&w));
    layout->addWidget(new QLineEdit(QStringLiteral("Text"), &w));
    layout->addWidget(new QCheckBox(QStringLiteral("Check"), &w));
    layout->addWidget(new QGroupBox(QStringLiteral("Frame"), &w));
    layout->addWidget(new QTabWidget(&w));
    w.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(w.grab());
}

// The same for benchmarks that draw windows: offscreen unless told otherwise.
inline int runWindowBenchmarks(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    drawFirstWindow();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same, offscreen first; then, where a display is given (DISPLAY) and the run was not
// told its platform, again on the display in a run of its own.
inline int runOnEachPlatform(int argc, char **argv) {
    const bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const int rc = runWindowBenchmarks(argc, argv);
    if (chosen || qEnvironmentVariableIsEmpty("DISPLAY") || rc != 0) return rc;
    QProcess onDisplay;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    onDisplay.setProcessEnvironment(env);
    onDisplay.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    onDisplay.start(QString::fromLocal8Bit(argv[0]), args);
    onDisplay.waitForFinished(-1);
    return onDisplay.exitCode();
}

} // namespace bench
