#include "link/ReceiveHandler.h"

#include "core/ErrorScope.h"
#include "link/PortState.h"
#include "link/StreamArrivals.h"
#include "link/StreamState.h"

namespace boxlink {
namespace {

constexpr int kMinChunk = 91;

} // namespace

void MSComm1_OnComm() {
    auto &stream = streamState();
    auto &port = portState().MSComm1;
    if (port.commEvent() != CommEvent::Receive && port.commEvent() != CommEvent::Lost) return;

    core::ErrorScope es("mscomm1 oncomm");
    if (port.commEvent() == CommEvent::Lost) {
        if (stream.portLost) es.step([&] { stream.portLost(); });
        return;
    }
    int buffered = 0;
    if (!es.step([&] { buffered = port.inBufferCount(); })) return;
    if (stream.Box_Online) {
        // Every arrival is timed, taken or not, so that a silence is measured to the byte.
        if (buffered < stream.Stream_port_seen) stream.Stream_port_seen = 0;
        if (buffered > stream.Stream_port_seen)
            markStreamData(buffered - stream.Stream_port_seen,
                           stream.Log_receive_buffer.size() + stream.Stream_port_seen);
        stream.Stream_port_seen = buffered;
    }
    if (buffered < kMinChunk || !stream.Stream_owns_port || stream.Stream_reading || stream.OnComm_busy)
        return;

    stream.OnComm_busy = true;
    QByteArray chunk;
    es.step([&] { chunk = port.inputBytes(); });
    stream.Stream_port_seen = 0;
    if (!stream.Stream_synced) {
        stream.Stream_synced = true;
        const auto ps = chunk.indexOf("PS");
        // A first chunk without "PS" cannot be cut there: noted, and taken whole.
        if (ps < 0)
            es.record(QStringLiteral("Invalid procedure call or argument"));
        else
            chunk = chunk.mid(ps);
        stream.Log_receive_buffer += chunk;
        stream.Stream_data_seen = true;
        if (stream.streamResumed) es.step([&] { stream.streamResumed(true); });
    } else if (stream.Stream_resync) {
        // Taken whole: the frame reader passes over what is left of a frame cut off by the
        // stall and keeps every complete frame after it.
        stream.Stream_resync = false;
        stream.Stream_resync_wait = false;
        stream.Log_receive_buffer += chunk;
        if (stream.streamResumed) es.step([&] { stream.streamResumed(false); });
    } else {
        stream.Log_receive_buffer += chunk;
        stream.Stream_data_seen = true;
    }
    if (!stream.Box_Online) markStreamData();
    stream.OnComm_busy = false;
}

} // namespace boxlink
