// Edits every 100 ms for 5 s while the box streams, over a pseudo-terminal in real
// time: one fast write after the quiet second, its block at the box at most 1 s after
// that second ends, never two in flight.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <thread>

#include "BenchPlatform.h"
#include "app/App.h"
#include "boxsim/Simulator.h"
#include "image/Image.h"
#include "link/OnlineSession.h"
#include "link/PortSource.h"

namespace {

constexpr int kCom = 5;
// Edits start 100 ms apart, so the last, number 49, is due 4.9 s after the first.
constexpr int kEdits = 50;

// Real time; each event pass also looks whether the box has taken a block.
class WatchingClock final : public platform::Clock {
public:
    WatchingClock() { timer.start(); }
    double monotonicSeconds() override { return timer.nsecsElapsed() / 1e9; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void processEvents() override {
        QCoreApplication::processEvents();
        // Only the first pass that finds a block sets the time; blockAt below zero means none seen
        // yet. The arrival is noticed at an event pass, so it is as fine as the passes are
        // frequent.
        if (watch && blockAt < 0 && watch()) blockAt = monotonicSeconds();
    }
    void sleepMs(int ms) override { QThread::msleep(ulong(ms)); }
    QElapsedTimer timer;
    std::function<bool()> watch;
    double blockAt = -1;
};

void BM_FastWriteAfterEditBurst(benchmark::State &state) {
    QTemporaryDir dir;
    auto platform = bench::benchPlatform(dir.path());
    auto clock = std::make_unique<WatchingClock>();
    // Taken before the platform takes ownership of the clock; usable only until the app is
    // uninstalled.
    WatchingClock &watching = *clock;
    platform->clock = std::move(clock);
    app::App::install(std::make_unique<app::App>(std::move(platform)));
    boxsim::Simulator sim;
    auto &port = app::app().port;
    auto &stream = app::app().stream;
    auto source = std::make_unique<boxlink::ListedPortSource>();
    source->add(kCom, sim.slavePath());
    port.portSource = std::move(source);
    port.MSComm1.setCommPort(kCom);
    port.MSComm1.setSettings(QStringLiteral("115200,n,8,1"));
    port.MSComm1.setPortOpen(true);
    boxlink::OnlineSession &session = boxlink::onlineSession();

    double worstDelay = 0;
    int blocks = 0, writesSeen = 0;
    for (auto _ : state) {
        stream.Box_Online = stream.Logging_busy = stream.Stream_owns_port = true;
        const int packetsBefore = sim.with([](boxsim::Box &b) { return b.packetsReceived; });
        // Cleared for each burst, or the time of the previous burst's block would stand.
        watching.blockAt = -1;
        watching.watch = [&] {
            return sim.with([](boxsim::Box &b) { return b.packetsReceived; }) > packetsBefore;
        };
        using Steady = std::chrono::steady_clock;
        const auto start = Steady::now();
        for (int i = 0; i < kEdits; ++i) {
            // Due times count from the start, not from the previous edit, so the time an edit
            // takes does not add up over the burst.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(100 * i));
            image::pcImage().edit(100 + i, uint8_t(i + 1), image::effect::Mark);
            session.Write_Fast_while_logging();
            if (sim.with([](boxsim::Box &b) { return b.packetsReceived; }) != packetsBefore)
                state.SkipWithError("written before the quiet second");
        }
        // The timer's tick at the end of the quiet second, as the event loop runs it.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(100 * (kEdits - 1) + 1000));
        const double quietEnd = watching.monotonicSeconds();
        // Fired by hand because the sleeps of this thread run no event loop that could do it.
        session.Delayed_Write_Timer.fire();
        const double done = watching.monotonicSeconds();
        // Only the write after the quiet second counts as the iteration's time, not the 5.9 s
        // before it.
        state.SetIterationTime(done - quietEnd);
        if (watching.blockAt < 0) state.SkipWithError("no block reached the box");
        // Both times come from the same clock. With no block seen, blockAt is -1 and the
        // difference negative, so the maximum stays as it was.
        worstDelay = std::max(worstDelay, watching.blockAt - quietEnd);
        blocks += sim.with([](boxsim::Box &b) { return b.packetsReceived; }) - packetsBefore;
        ++writesSeen;
        sim.clearReceived();
    }
    state.counters["block_after_quiet_s"] = worstDelay;
    state.counters["blocks_per_burst"] = writesSeen ? double(blocks) / writesSeen : 0;
    // Closed while the app still exists, since port refers to a member of it.
    port.MSComm1.setPortOpen(false);
    app::App::uninstall();
}
BENCHMARK(BM_FastWriteAfterEditBurst)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runBenchmarks(argc, argv);
}
