#include "link/Request.h"

#include <QScopeGuard>
#include <optional>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/PortState.h"
#include "link/ReplyFrames.h"
#include "link/StreamArrivals.h"
#include "link/StreamFrames.h"
#include "link/StreamState.h"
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

// While online the box may stream between the replies: its frames are kept for the log.
std::optional<ReplyFrames> streamFrames() {
    const auto &stream = streamState();
    if (!stream.Box_Online || !stream.unreadStream) return std::nullopt;
    return ReplyFrames(stream.unreadStream(), kStreamChannels);
}

// `seen` of the bytes (the first) were in the port before now: the receive handler timed
// them, or the stream's tick found them waiting in a silence.
void keepStreamInput(const QByteArray &bytes, qsizetype seen = 0) {
    if (bytes.isEmpty()) return;
    auto &stream = streamState();
    seen = std::min(seen, bytes.size());
    if (bytes.size() > seen) {
        markStreamData(bytes.size() - seen, stream.Log_receive_buffer.size() + seen);
        stream.Stream_data_seen = true;
    }
    stream.Log_receive_buffer += bytes;
}

// The port's input split: the stream's share kept, the reply's returned.
QByteArray takeReplyShare(ReplyFrames &frames) {
    const QByteArray raw = portState().MSComm1.inputBytes();
    const qsizetype seen = std::exchange(streamState().Stream_port_seen, 0);
    SplitInput in = frames.split(raw);
    keepStreamInput(in.stream, seen);
    return in.reply;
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

    std::optional<ReplyFrames> frames = streamFrames();
    // The receive handler keeps off the input while the frames among the reply are sorted.
    auto &stream = streamState();
    const bool handlerTook = stream.Stream_owns_port;
    if (frames) stream.Stream_owns_port = false;
    const auto handlerBack = qScopeGuard([&] {
        if (frames) streamState().Stream_owns_port = handlerTook;
    });
    // The port's input as reply; frames among it go to the stream.
    const auto input = [&] {
        if (!frames) return port.input();
        return QString::fromLatin1(takeReplyShare(*frames));
    };

    if (!request.isEmpty()) {
        // Each statement runs past a failing one; any failure means the port is gone.
        bool portFailed = false;
        auto attempt = [&](auto &&f) {
            try {
                f();
            } catch (const core::Failure &) {
                portFailed = true;
            }
        };
        // What came before the request is no part of its reply.
        if (frames)
            attempt([&] { input(); });
        else
            attempt([&] { port.setInBufferCount(0); });
        Dummy_Wait();
        attempt([&] { input(); });
        // A frame's head that came before the request is the stream's; its rest comes
        // before the reply.
        if (frames) streamState().Log_receive_buffer += frames->takeHeldFrame();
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
        es.step([&] { reply += input(); });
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
    if (frames) {
        // A frame's head held at the end: the reply's own last bytes where it needs them,
        // otherwise a frame on its way.
        const QByteArray held = frames->takeHeld();
        if (failed && reply.size() + held.size() >= expectedLength) {
            reply += QString::fromLatin1(held);
            failed = false;
        } else {
            keepStreamInput(held);
        }
    }
    return !failed;
}

QString takeReplyInput() {
    auto &port = portState().MSComm1;
    std::optional<ReplyFrames> frames = streamFrames();
    if (!frames) return port.input();
    const QByteArray raw = port.inputBytes();
    const qsizetype seen = std::exchange(streamState().Stream_port_seen, 0);
    const SplitInput in = frames->split(raw);
    keepStreamInput(in.stream + frames->takeHeld(), seen);
    return QString::fromLatin1(in.reply);
}

void dropReplyInput() {
    if (streamFrames())
        takeReplyInput();
    else
        portState().MSComm1.setInBufferCount(0);
}

} // namespace boxlink
