#pragma once
// The live stream's watchdog, one tick every 1.5 s while online: data flowed since the
// last tick (the indicators blink), or the box fell silent and the stream is restarted,
// the input flushed or the port opened again. A port whose device went away (closed by
// its lost event, or found so here) is opened again by its device name on every tick
// until it opens; the stream then starts afresh on the new line, with no DISCONNECT.
#include <functional>

namespace boxlink {

enum class WatchdogStep {
    Blink,        // data flowed
    Resync,       // data flowed during a resynchronisation: the stream is started again
    Restart,      // silent: resynchronise and restart the stream
    ReopenBusy,   // silent while a read or write holds the port: close and open it
    Reconnect,    // the port is closed or its device gone: open it by name, start the stream
    Flush,        // silent while the resynchronisation waits: the input is flushed
    DelayedStart, // the stream never started: start it
    Wait,         // the stream never started and a read or write holds the port
};

// What the watchdog sees at a tick.
struct WatchdogView {
    bool dataSeen = false;
    bool resync = false;
    bool synced = false;
    bool resyncWait = false;
    bool busy = false; // a read or write transfer holds the port
    bool portOpen = false;
};

WatchdogStep watchdogStep(const WatchdogView &view);

// A step after which the alert shows ("No response from system!") and the stream's tick stops.
inline bool isSilentStep(WatchdogStep step) {
    return step != WatchdogStep::Blink && step != WatchdogStep::Resync;
}

struct WatchdogHooks {
    // The stream's start handshake; true when the box streams.
    std::function<bool()> startStream;
    // The port opened on a new line: what the old line left half received is dropped.
    std::function<void()> newLine;
};

class StreamWatchdog {
public:
    // A new connection.
    void reset() {
        reconnected_ = false;
        portErrorShown_ = false;
    }
    // The step of this tick. A silent open port is asked first whether its device is still
    // there; one that went away closes (and raises its lost event).
    WatchdogStep step();
    // Carries the step out: the stream flags, the port, the hooks.
    void run(WatchdogStep step, const WatchdogHooks &hooks);

private:
    // The port was opened again after its device went away and the new line has not
    // streamed yet: its start is no delayed start of the connection.
    bool reconnected_ = false;
    // A reopen failed and said so in the status box: data flowing again replaces that.
    bool portErrorShown_ = false;
};

} // namespace boxlink
