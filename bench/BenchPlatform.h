#pragma once
// The seams a benchmark runs on: a real monotonic clock, a folder of its own and
// message boxes that show nothing (Yes to a question, Ok otherwise).
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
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

// The same for benchmarks that draw windows: offscreen unless told otherwise.
inline int runWindowBenchmarks(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
