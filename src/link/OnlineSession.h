#pragma once
// The online session: one owner of the connection's state and its changes. It holds the
// live stream engine and its clock, and every flag of the session (`StreamState`'s
// `Box_Online`, `Logging_busy`, `Stream_owns_port`, `Box_Online_Recording`,
// `Recording_paused`, `Online_row_counter`, the GO ONLINE answer) is written here, through
// the operations below, each of which tells "state changed" when the state moves.
//
//   Offline -> Starting (beginStart) -> Online (streamUp) -> Recording (record)
//   Recording -> Paused (pause) -> Recording (record: the same part goes on)
//   Paused -> Online (clear: the next REC starts a recording of its own)
//   any -> Stopping (beginStop) -> Offline (end)
//
// The windows are its views: the log window's online part asks the questions, runs the
// start's transfers through the main window and saves the parts; it and the others draw
// their controls from `state()` when the event says so. Engines ask, callers act: nothing
// here reaches a window.
#include <QString>

#include "core/Notice.h"
#include "core/Ticker.h"
#include "link/Streamer.h"

namespace boxlink {

enum class SessionState { Offline, Starting, Online, Recording, Paused, Stopping };

// The GO ONLINE dialog's answer.
enum class StartChoice { None, Read, Write };

class OnlineSession {
public:
    enum class Event { StateChanged };
    using Notice = core::Notice<Event, 1, SessionState>;

    // `boundary`: where the stream's clock enters the program from the event loop.
    explicit OnlineSession(core::Ticker::Boundary boundary = {});
    OnlineSession(const OnlineSession &) = delete;
    OnlineSession &operator=(const OnlineSession &) = delete;

    SessionState state() const { return state_; }
    [[nodiscard]] Notice::Subscription subscribe(Notice::Listener listener) {
        return notice_.subscribe(Event::StateChanged, std::move(listener));
    }
    // The live stream; its hooks are the log window's while it exists.
    Streamer &stream() { return stream_; }
    void setStreamHooks(StreamerHooks hooks) { stream_.setHooks(std::move(hooks)); }

    // Offline -> Starting: the connection exists, the port is the start's transfers'.
    void beginStart();
    // The GO ONLINE dialog: waiting for an answer, and the answer.
    void askStart();
    void answerStart(StartChoice choice);
    bool startAnswered() const;
    StartChoice startChoice() const;
    // Starting -> Online: the live rows from row 1, the stream set up once and its clock on.
    void streamUp();
    // Online -> Recording: a new recording from the row shown now; Paused -> Recording: the
    // paused one goes on in its part. True when it resumed.
    bool record();
    // Recording -> Paused: every frame the port holds is read first.
    void pause();
    // Paused -> Online: the paused recording is given up; the live rows start again at row 1.
    void clear();
    // The recording goes on in its next part: its rows start again at row 1.
    void nextPart();
    // Whether clearing takes no rows from under a recording or a start.
    bool clearingSafe() const;
    // -> Stopping: the clock stops and the box's stream ends with every frame read.
    void beginStop();
    // -> Offline: every flag of the session cleared.
    void end();

private:
    void moveTo(SessionState next);
    SessionState state_ = SessionState::Offline;
    Streamer stream_;
    Notice notice_;
};

// The application's session.
OnlineSession &onlineSession();

} // namespace boxlink
