// The program's start-up from a fresh installation (exactly the shipped folder) to the main
// window shown, without a box: on a computer without a serial port, and with a port nobody
// answers. A trace names each wait of the start-up by the calls it waits in (wait_ms, what
// for: sleeps and waits for the line's input), and the rest is reported apart (rest_ms,
// cpu_ms); message boxes are answered at once and listed by their text.
// Goal: with no box, the waits plus <= 1.0 s (goal_rest_ms).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <iostream>
#include <time.h>
#include <vector>

#include "BenchPlatform.h"
#include "WaitTrace.h"
#include "app/App.h"
#include "boxsim/Pty.h"
#include "link/PortSource.h"
#include "link/PortState.h"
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

void BM_StartUpWithoutBox(benchmark::State &state) {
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
        boxlink::portState().portSource = std::move(source);
        boxlink::portState().transports =
            [&trace](const QString &path) -> std::unique_ptr<boxlink::Transport> {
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
    state.counters["goal_rest_ms"] = 1000;
    std::cout << "start-up " << (withPort ? "on a port without a box" : "without a port") << ", its waits:\n";
    for (const auto &[calls, seconds] : waits)
        std::cout << "  " << qRound(1000 * seconds / n) << " ms in " << calls.toStdString() << "\n";
    for (const QString &text : messages)
        std::cout << "  message box: " << text.simplified().toStdString() << "\n";
}
BENCHMARK(BM_StartUpWithoutBox)
    ->ArgName("port")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
