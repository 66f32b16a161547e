#include "link/ReceiveHandler.h"

#include "link/LinkState.h"
#include "core/ErrorScope.h"

namespace boxlink {
namespace {

constexpr int kMinChunk = 91;

} // namespace

void MSComm1_OnComm() {
    auto &link = boxlink::state();
    auto &port = link.MSComm1;
    if (port.commEvent() != CommEvent::Receive && port.commEvent() != CommEvent::Lost) return;

    core::ErrorScope es("mscomm1 oncomm");
    if (port.commEvent() == CommEvent::Lost) {
        if (link.portLost) es.step([&] { link.portLost(); });
        return;
    }
    int buffered = 0;
    if (!es.step([&] { buffered = port.inBufferCount(); })) return;
    if (buffered < kMinChunk || !link.Using_Comm1_for_Logging || link.OnComm_busy) return;

    link.OnComm_busy = true;
    QByteArray chunk;
    es.step([&] { chunk = port.inputBytes(); });
    if (!link.Stream_synced) {
        link.Stream_synced = true;
        const auto ps = chunk.indexOf("PS");
        // A first chunk without "PS" cannot be cut there: noted, and taken whole.
        if (ps < 0)
            es.record(QStringLiteral("Invalid procedure call or argument"));
        else
            chunk = chunk.mid(ps);
        link.Log_receive_buffer += chunk;
        link.Stream_data_seen = true;
        if (link.streamResumed) es.step([&] { link.streamResumed(true); });
    } else if (link.Stream_resync) {
        if (!link.Stream_data_seen) {
            link.Stream_resync_wait = true;
        } else {
            link.Stream_resync = false;
            link.Stream_resync_wait = false;
            link.Log_receive_buffer += chunk.mid(chunk.lastIndexOf('\n') + 1);
            if (link.streamResumed) es.step([&] { link.streamResumed(false); });
        }
    } else {
        link.Log_receive_buffer += chunk;
        link.Stream_data_seen = true;
    }
    link.OnComm_busy = false;
}

} // namespace boxlink
