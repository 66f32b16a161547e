/*
 * Judges the stream once per tick and acts on the verdict. `step` probes the port and passes the
 * flags to `watchdogStep`, which only decides; `run` then changes the flags, the port and, through
 * the hooks, the stream. `Stream_data_seen` links the ticks: Blink and Resync clear it, so a later
 * tick sees it set only if something set it again.
 */
#include "link/StreamWatchdog.h"

#include <QScopeGuard>

#include "link/PortControl.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/StreamStatus.h"
#include "link/TransferState.h"
#include "link/TransferView.h"

namespace boxlink {

WatchdogStep watchdogStep(const WatchdogView &v) {
    // A closed port while online means its device went away: data seen before the
    // loss must not hide that.
    if (!v.portOpen) return WatchdogStep::Reconnect;
    if (v.dataSeen) return v.resync && !v.busy ? WatchdogStep::Resync : WatchdogStep::Blink;
    if (v.synced && !v.resyncWait) return v.busy ? WatchdogStep::ReopenBusy : WatchdogStep::Restart;
    if (v.synced) return WatchdogStep::Flush;
    return v.busy ? WatchdogStep::Wait : WatchdogStep::DelayedStart;
}

WatchdogStep StreamWatchdog::step() {
    const auto &stream = streamState();
    const auto &transfers = transferState();
    auto &port = portState().MSComm1;
    // The probe comes before the port's state is read below, since it can close the port and so
    // turn this tick into a Reconnect.
    if (!stream.Stream_data_seen && port.portOpen()) port.lineStillThere();
    if (stream.Stream_synced) reconnected_ = false;
    return watchdogStep({stream.Stream_data_seen, stream.Stream_resync, stream.Stream_synced,
                         stream.Stream_resync_wait, transfers.Box_read_busy || transfers.Box_write_busy,
                         port.portOpen()});
}

void StreamWatchdog::run(WatchdogStep step, const WatchdogHooks &hooks) {
    auto &stream = streamState();
    const auto &transfers = transferState();
    const auto start = [&] {
        // The result is not used: after a failed start the flags let a later silent tick choose a
        // step again.
        if (hooks.startStream) hooks.startStream();
    };
    if ((step == WatchdogStep::Blink || step == WatchdogStep::Resync) && portErrorShown_) {
        portErrorShown_ = false;
        showStreamBack(stream.Stream_last_silence);
    }
    // Whatever the step showed, DISCONNECT takes away.
    const auto shown = qScopeGuard([&] {
        // The guard covers each return below, including the early one of a failed reconnect.
        if (portErrorShown_) noteStreamStatusShown();
    });
    switch (step) {
    case WatchdogStep::Blink:
        stream.Stream_data_seen = false;
        return;
    case WatchdogStep::Resync:
        start();
        // Cleared after the handshake, so data seen while it ran does not count for the next tick.
        stream.Stream_data_seen = false;
        return;
    case WatchdogStep::Restart:
        // While `Stream_resync` stays set, a tick that sees data with no transfer busy starts the
        // stream once more.
        stream.Stream_resync = stream.Log_interrupted = true;
        start();
        return;
    case WatchdogStep::ReopenBusy:
        stream.Stream_resync = stream.Log_interrupted = true;
        if (!Control_MSComm(false)) portErrorShown_ = true;
        // The open is tried even when the close failed.
        if (!Control_MSComm(true)) portErrorShown_ = true;
        return;
    case WatchdogStep::Reconnect: {
        if (stream.Stream_synced) stream.Log_interrupted = true;
        if (!Control_MSComm(true)) {
            portErrorShown_ = true;
            return;
        }
        // The first chunk of the new line is cut at its first frame like a connection's first.
        reconnected_ = reconnected_ || stream.Stream_synced;
        stream.Stream_synced = stream.Stream_resync = stream.Stream_resync_wait = stream.Stream_data_seen =
            false;
        if (hooks.newLine) hooks.newLine();
        // During a transfer the start is left to a later tick, which finds the stream unsynced and
        // chooses DelayedStart.
        if (!transfers.Box_read_busy && !transfers.Box_write_busy) start();
        return;
    }
    case WatchdogStep::Flush:
        portState().MSComm1.inputBytes();
        // Counts the flush as data, so with the port still open the next tick gives Blink or
        // Resync instead of a second Flush.
        stream.Stream_data_seen = true;
        return;
    case WatchdogStep::DelayedStart:
        start();
        if (!reconnected_) stream.Log_delayed_start = true;
        return;
    case WatchdogStep::Wait:
        return;
    }
}

} // namespace boxlink
