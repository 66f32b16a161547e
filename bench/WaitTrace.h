#pragma once
// Time spent waiting, put down to the calls that wait: the clock's sleeps and the serial
// line's waits for input, each named by the program's calls it waits in. The program must
// export its symbols (ENABLE_EXPORTS) for the names; without them a wait is still timed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <cxxabi.h>
#include <execinfo.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "link/Transport.h"
#include "platform/Platform.h"

namespace bench {

using Frames = std::vector<void *>;

// Time spent waiting, put down to the calls that wait, so that a wait is named by what waits.
struct WaitTrace {
    // `what` is what the wait waits for.
    template <class F> void wait(const char *what, F &&f) {
        Frames frames(48);
        frames.resize(size_t(backtrace(frames.data(), int(frames.size()))));
        const auto start = std::chrono::steady_clock::now();
        f();
        waited[{what, frames}] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::map<std::pair<std::string, Frames>, double> waited;
};

// Real time, as the running program waits; its sleeps are traced.
class TracingClock final : public platform::Clock {
public:
    explicit TracingClock(WaitTrace &trace) : trace_(trace) { timer.start(); }
    double monotonicSeconds() override { return timer.nsecsElapsed() / 1e9; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void sleepMs(int ms) override {
        trace_.wait("the clock", [ms] { QThread::msleep(ulong(ms)); });
    }
    QElapsedTimer timer;

private:
    WaitTrace &trace_;
};

// The serial device, its waits for input traced.
class TracingLine final : public boxlink::Transport {
public:
    TracingLine(std::unique_ptr<boxlink::Transport> line, WaitTrace &trace)
        : line_(std::move(line)), trace_(trace) {
        line_->inputArrived = [this] {
            if (inputArrived) inputArrived();
        };
        line_->failed = [this](boxlink::LineFailure failure, const QString &why) {
            if (failed) failed(failure, why);
        };
    }
    boxlink::OpenError open(QString &why) override { return line_->open(why); }
    void close() override { line_->close(); }
    bool isOpen() const override { return line_->isOpen(); }
    void configure(const boxlink::LineSettings &settings) override { line_->configure(settings); }
    void write(const QByteArray &bytes) override { line_->write(bytes); }
    qint64 bytesAvailable() override { return line_->bytesAvailable(); }
    QByteArray read(qint64 max) override { return line_->read(max); }
    void discardInput() override { line_->discardInput(); }
    void waitForInput(int ms) override {
        trace_.wait("the line's input", [&] { line_->waitForInput(ms); });
    }
    bool stillThere() override { return line_->stillThere(); }

private:
    std::unique_ptr<boxlink::Transport> line_;
    WaitTrace &trace_;
};

// "ns::Class::function" of a frame of the program, empty for the toolkit's, the library's
// and the benchmark's own frames.
inline QString programFunctionOf(void *frame) {
    char **symbols = backtrace_symbols(&frame, 1);
    QString name;
    const QString symbol = QString::fromLocal8Bit(symbols[0]);
    free(symbols);
    const qsizetype open = symbol.indexOf('('), plus = symbol.indexOf('+', open);
    if (open < 0 || plus < 0) return name;
    const QByteArray mangled = symbol.mid(open + 1, plus - open - 1).toLatin1();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    if (status == 0) name = QString::fromLocal8Bit(demangled);
    free(demangled);
    name = name.section('(', 0, 0);
    static const char *const kOthers[] = {"std::", "Q", "benchmark::", "core::ErrorScope",
                                          "ui::HandlerScope"};
    for (const char *other : kOthers)
        if (name.startsWith(QLatin1String(other))) return {};
    if (name.contains(QLatin1String("bench::"))) return {};
    if (!name.contains(QLatin1String("::"))) return {};
    return name;
}

// The program's calls a wait waits in, outermost first, and what it waits for.
inline QString callsOf(const std::pair<std::string, Frames> &wait) {
    const auto &[what, frames] = wait;
    QStringList calls;
    for (void *frame : frames) {
        const QString name = programFunctionOf(frame);
        if (name.isEmpty() || (!calls.isEmpty() && calls.front() == name)) continue;
        calls.prepend(name);
    }
    return calls.join(QLatin1String(" > ")) + QLatin1String(" (") + QString::fromStdString(what) + ')';
}

// The time of all traced waits.
inline double waitedSeconds(const WaitTrace &trace) {
    double seconds = 0;
    for (const auto &entry : trace.waited)
        seconds += entry.second;
    return seconds;
}

} // namespace bench
