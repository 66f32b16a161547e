#include "link/StreamWatchdog.h"

#include "link/LinkState.h"
#include "link/PortControl.h"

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

WatchdogStep StreamWatchdog::step(LinkState &link) {
    auto &port = link.MSComm1;
    if (!link.Stream_data_seen && port.portOpen()) port.lineStillThere();
    if (link.Stream_synced) reconnected_ = false;
    return watchdogStep({link.Stream_data_seen, link.Stream_resync, link.Stream_synced,
                         link.Stream_resync_wait, link.Box_read_busy || link.Box_write_busy,
                         port.portOpen()});
}

void StreamWatchdog::run(WatchdogStep step, LinkState &link, const WatchdogHooks &hooks) {
    const auto start = [&] {
        if (hooks.startStream) hooks.startStream();
    };
    switch (step) {
    case WatchdogStep::Blink:
        link.Stream_data_seen = false;
        return;
    case WatchdogStep::Resync:
        start();
        link.Stream_data_seen = false;
        return;
    case WatchdogStep::Restart:
        link.Stream_resync = link.Log_interrupted = true;
        start();
        return;
    case WatchdogStep::ReopenBusy:
        link.Stream_resync = link.Log_interrupted = true;
        Control_MSComm(false);
        Control_MSComm(true);
        return;
    case WatchdogStep::Reconnect: {
        if (link.Stream_synced) link.Log_interrupted = true;
        if (!Control_MSComm(true)) return;
        // The first chunk of the new line is cut at its first frame like a connection's first.
        reconnected_ = reconnected_ || link.Stream_synced;
        link.Stream_synced = link.Stream_resync = link.Stream_resync_wait = link.Stream_data_seen = false;
        if (hooks.newLine) hooks.newLine();
        if (!link.Box_read_busy && !link.Box_write_busy) start();
        return;
    }
    case WatchdogStep::Flush:
        link.MSComm1.inputBytes();
        link.Stream_data_seen = true;
        return;
    case WatchdogStep::DelayedStart:
        start();
        if (!reconnected_) link.Log_delayed_start = true;
        return;
    case WatchdogStep::Wait:
        return;
    }
}

} // namespace boxlink
