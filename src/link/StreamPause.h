#pragma once
// A write to the box while it streams (the fast write, LOG WRITE): the box is told to stop
// ("Q"), the port's input is the write's, the stream engine holds its tick and watchdog.
// `resume`, or the end of the scope, starts the box's stream again and gives the port back,
// unless the connection ended meanwhile. Offline it does nothing.
namespace core {
class ErrorScope;
}

namespace boxlink {

class StreamPause {
public:
    // Each step's failure goes to `es`, which outlives the pause.
    explicit StreamPause(core::ErrorScope &es);
    ~StreamPause();
    StreamPause(const StreamPause &) = delete;
    StreamPause &operator=(const StreamPause &) = delete;

    void resume();

    // The connection streams: online past its start, the port open.
    static bool sessionRuns();

private:
    core::ErrorScope &es_;
    bool paused_ = false;
    bool ownedPort_ = false;
};

} // namespace boxlink
