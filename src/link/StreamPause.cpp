#include "link/StreamPause.h"

#include <utility>

#include "core/ErrorScope.h"
#include "link/PortState.h"
#include "link/Request.h"
#include "link/StreamFrames.h"
#include "link/StreamStart.h"
#include "link/StreamState.h"
#include "link/Streamer.h"

namespace boxlink {

StreamPause::StreamPause(core::ErrorScope &es) : es_(es) {
    if (!sessionRuns()) return;
    auto &stream = streamState();
    QString reply;
    es_.step([&] { Send_Wait_Rec(QStringLiteral("Q"), 0.2, 1, reply); });
    ownedPort_ = std::exchange(stream.Stream_owns_port, false);
    if (stream.streamer) es_.step([&] { stream.streamer->hold(); });
    paused_ = true;
}

StreamPause::~StreamPause() {
    resume();
}

bool StreamPause::sessionRuns() {
    // While the connection starts, its transfers have the quiet line to themselves: the
    // stream is set up once, after them.
    const auto &stream = streamState();
    return stream.Box_Online && stream.Logging_busy && portState().MSComm1.portOpen();
}

void StreamPause::resume() {
    // A connection that ended during the write keeps its stream stopped and its port free.
    if (!std::exchange(paused_, false) || !sessionRuns()) return;
    auto &stream = streamState();
    stream.Stream_owns_port = ownedPort_;
    if (!stream.streamer) {
        es_.step([] { startStream(kStreamChannels); });
        return;
    }
    es_.step([&] { stream.streamer->start(); });
    // The start's waits let events through: the engine may have gone with its window.
    if (stream.streamer) es_.step([&] { stream.streamer->release(); });
}

} // namespace boxlink
