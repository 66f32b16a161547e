#include "link/Request.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/PortState.h"
#include "link/StreamBreak.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

constexpr int kMaxResends = 10;
// How long one poll waits for input before looking at the clock again.
constexpr int kPollMs = 1;
// How often a transfer's wait lets window events run.
constexpr double kEventsEvery = 0.01;

void showPortNotOpen() {
    view().setStatus("Port not open");
}

} // namespace

bool Send_Wait_Rec(const QString &request, double timeout, int expectedLength, QString &reply) {
    auto &transfers = transferState();
    auto &port = portState().MSComm1;
    auto &clock = core::clock();
    if (!port.portOpen()) {
        showPortNotOpen();
        return false;
    }

    if (!request.isEmpty()) {
        // A request while the box streams takes the stream's input with its own.
        markStreamBreak();
        // Each statement runs past a failing one; any failure means the port is gone.
        bool portFailed = false;
        auto attempt = [&](auto &&f) {
            try {
                f();
            } catch (const core::Failure &) {
                portFailed = true;
            }
        };
        attempt([&] { port.setInBufferCount(0); });
        Dummy_Wait();
        attempt([&] { port.input(); });
        reply.clear();
        if (portFailed || !port.portOpen()) {
            showPortNotOpen();
            return false;
        }
    }

    core::ErrorScope es("Send wait rec");
    es.step([&] { port.output(request); });
    const double start = clock.monotonicSeconds();
    double eventsRan = start;
    bool failed = true;
    bool keepWaiting = true;
    int resends = 0;
    while (keepWaiting) {
        keepWaiting = clock.monotonicSeconds() - start < timeout;
        es.step([&] { reply += port.input(); });
        if (reply.startsWith(QChar(kBoxBusy))) {
            Dummy_Wait();
            es.step([&] { port.output(request); });
            reply.clear();
            keepWaiting = true;
            if (++resends > kMaxResends) keepWaiting = false;
        }
        if (reply.size() >= expectedLength) {
            failed = false;
            keepWaiting = false;
        }
        if (keepWaiting && transfers.duringReplyWait &&
            clock.monotonicSeconds() - eventsRan >= kEventsEvery) {
            eventsRan = clock.monotonicSeconds();
            // As in the pauses, what the events raise is the caller's.
            const auto during = transfers.duringReplyWait;
            during(static_cast<int>(reply.size()), expectedLength);
        }
        if (keepWaiting) {
            if (port.portOpen())
                es.step([&] { port.waitForInput(kPollMs); });
            else
                clock.sleepMs(kPollMs);
        }
    }
    return !failed;
}

} // namespace boxlink
