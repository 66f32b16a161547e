// The program's start-up without a box, on a computer whose serial port is not there and on
// one whose port nobody answers.
// BM_ProgramStartToFirstPaint: the real program started as a process from a fresh
// installation (the shipped folder, the program and the card library in an empty folder,
// the port in its settings the benchmark's own), timed from the process's start to the main
// window's first paint handed to the display (a probe loaded into the program reports it);
// the waits (sleeps and waits for the line's input, waits_ms) apart from the rest (rest_ms),
// with the program's processor time (cpu_ms). On the offscreen platform and, where a display
// is given (DISPLAY), on it as well.
// BM_MainWindowLoadWithNamedWaits: the main window's load alone, in the benchmark's own
// process, with a trace that names each wait by the calls it waits in; message boxes are
// answered at once and listed by their text.
// Goal: with no box, the waits plus <= 1.0 s (goal_rest_ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>
#include <map>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "BenchPlatform.h"
#include "WaitTrace.h"
#include "app/App.h"
#include "boxsim/Pty.h"
#include "link/LinkState.h"
#include "link/PortSource.h"
#include "mainwin/MainWindowParts.h"
#include "support/ShippedFolder.h"
#include "ui/HandlerScope.h"
#include "ui/qt/QtViewHost.h"

namespace {

class ListedMessages final : public platform::MessageBoxes {
public:
    platform::Answer show(const QString &text, platform::Buttons b, platform::Icon,
                          const QString &) override {
        texts << text;
        return b == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
    }
    void notify(const QString &text, const QString &) override { texts << text; }
    QStringList texts;
};

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The serial device the installation's settings name: ORVEX_BENCH_TTY ("ttyUSB16"), or one
// of the benchmark's own that no adapter has.
QString benchTty() {
    const QString given = qEnvironmentVariable("ORVEX_BENCH_TTY");
    return given.isEmpty() ? QStringLiteral("ttyUSB%1").arg(600 + getpid() % 300) : given;
}

// What the probe wrote: each event's last time, and the waits and processor time at it.
struct ProbeReport {
    std::map<QString, long long> at;
    std::map<QString, std::pair<long long, long long>> waitsAt;
    std::map<QString, long long> cpuAt;
};

ProbeReport readProbe(const QString &path) {
    ProbeReport r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return r;
    QString event;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() == 2 && w[0] == "cpu")
            r.cpuAt[event] = w[1].toLongLong();
        else if (w.size() == 3 && w[0] == "waits")
            r.waitsAt[event] = {w[1].toLongLong(), w[2].toLongLong()};
        else if (w.size() == 2)
            r.at[event = QString::fromLatin1(w[0])] = w[1].toLongLong();
    }
    return r;
}

void BM_ProgramStartToFirstPaint(benchmark::State &state) {
    const bool withPort = state.range(0) != 0;
    const QString tty = benchTty();
    const int com = boxlink::comNumberOfTty(tty);
    const QString device = "/dev/" + tty;
    double waited = 0, rest = 0, cpu = 0, loaded = 0, application = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        testing_support::copyShippedFolder(QStringLiteral(ORVEX_DIST_DIR), dir.path());
        const QString program = dir.filePath(QStringLiteral("orvex"));
        QFile::copy(QStringLiteral(ORVEX_PROGRAM), program);
        QFile::copy(QStringLiteral(PRAVO_LIBRARY), dir.filePath(QStringLiteral("libpravo.so")));
        // The user's adapter, named in the settings as the installation's port.
        QFile ini(dir.filePath(QStringLiteral("RX30.ini")));
        ini.open(QIODevice::ReadOnly);
        QByteArray settings = ini.readAll();
        ini.close();
        settings = QString::fromLatin1(settings)
                       .replace(QRegularExpression(QStringLiteral("^comport1=\\d+"),
                                                   QRegularExpression::MultilineOption),
                                "comport1=" + QString::number(com))
                       .toLatin1();
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write(settings);
        ini.close();
        std::unique_ptr<boxsim::Pty> silentLine;
        if (withPort) {
            silentLine = std::make_unique<boxsim::Pty>();
            QFile::remove(device);
            if (!QFile::link(silentLine->slavePath(), device)) {
                state.SkipWithError("cannot make the port's device (root is needed)");
                break;
            }
        }
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVEX_PROBE_LIBRARY));
        env.insert(QStringLiteral("ORVEX_PROBE_OUT"), dir.filePath(QStringLiteral("probe.out")));
        env.insert(QStringLiteral("ORVEX_PROBE_EXIT_AT_FIRST_PAINT"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(dir.path());
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        run.setStandardErrorFile(QProcess::nullDevice());
        const long long start = monotonicNs();
        run.start(program, {});
        run.waitForFinished(60000);
        if (withPort) QFile::remove(device);
        ProbeReport r = readProbe(dir.filePath(QStringLiteral("probe.out")));
        if (!r.at.count(QStringLiteral("first-paint"))) {
            state.SkipWithError("the main window was never painted");
            break;
        }
        const QString paint = QStringLiteral("first-paint");
        const double whole = double(r.at.at(paint) - start) / 1e9;
        const auto [slept, line] = r.waitsAt.at(paint);
        state.SetIterationTime(whole);
        waited += double(slept + line) / 1e9;
        rest += whole - double(slept + line) / 1e9;
        cpu += double(r.cpuAt.at(paint)) / 1e9;
        loaded += double(r.at[QStringLiteral("loaded")] - start) / 1e9;
        application += double(r.at[QStringLiteral("application")] - start) / 1e9;
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(QGuiApplication::platformName().toStdString() +
                   (withPort ? ", " + device.toStdString() : ""));
    state.counters["waits_ms"] = 1000 * waited / n;
    state.counters["rest_ms"] = 1000 * rest / n;
    state.counters["cpu_ms"] = 1000 * cpu / n;
    state.counters["loaded_ms"] = 1000 * loaded / n;
    state.counters["qt_app_ms"] = 1000 * application / n;
    state.counters["goal_rest_ms"] = 1000;
}
BENCHMARK(BM_ProgramStartToFirstPaint)
    ->ArgName("port")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_MainWindowLoadWithNamedWaits(benchmark::State &state) {
    // The port the shipped settings name.
    constexpr int kCom = 1;
    const bool withPort = state.range(0) != 0;
    std::map<QString, double> waits;
    QStringList messages;
    double waited = 0, rest = 0, cpu = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        testing_support::copyShippedFolder(QStringLiteral(ORVEX_DIST_DIR), dir.path());
        auto platform = bench::benchPlatform(dir.path());
        platform->os = std::move(platform::makeDesktopPlatform()->os);
        bench::WaitTrace trace;
        platform->clock = std::make_unique<bench::TracingClock>(trace);
        auto shownMessages = std::make_unique<ListedMessages>();
        ListedMessages &listed = *shownMessages;
        platform->messages = std::move(shownMessages);
        app::App::install(std::make_unique<app::App>(std::move(platform)));
        app::app().setViews(std::make_unique<ui::qt::QtViewHost>());
        boxsim::Pty silentLine;
        auto source = std::make_unique<boxlink::ListedPortSource>();
        if (withPort) source->add(kCom, silentLine.slavePath());
        boxlink::state().portSource = std::move(source);
        boxlink::state().transports = [&trace](const QString &path) -> std::unique_ptr<boxlink::Transport> {
            return std::make_unique<bench::TracingLine>(boxlink::makeSerialTransport(path), trace);
        };

        const double cpuBefore = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        {
            const ui::HandlerScope starting;
            const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
            main.form().Form_Load();
            main.form().show();
        }
        QCoreApplication::processEvents();
        const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processCpuSeconds() - cpuBefore;
        state.SetIterationTime(whole);
        double sleptNow = 0;
        for (const auto &[wait, seconds] : trace.waited) {
            waits[bench::callsOf(wait)] += seconds;
            sleptNow += seconds;
        }
        waited += sleptNow;
        rest += whole - sleptNow;
        messages = listed.texts;
        app::App::uninstall();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double n = double(state.iterations());
    state.counters["waits_ms"] = 1000 * waited / n;
    state.counters["rest_ms"] = 1000 * rest / n;
    state.counters["cpu_ms"] = 1000 * cpu / n;
    std::cout << "the main window's load " << (withPort ? "on a port without a box" : "without a port")
              << ", its waits:\n";
    for (const auto &[calls, seconds] : waits)
        std::cout << "  " << qRound(1000 * seconds / n) << " ms in " << calls.toStdString() << "\n";
    for (const QString &text : messages)
        std::cout << "  message box: " << text.simplified().toStdString() << "\n";
}
BENCHMARK(BM_MainWindowLoadWithNamedWaits)
    ->ArgName("port")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runOnEachPlatform(argc, argv);
}
