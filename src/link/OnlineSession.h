#pragma once
// The online session: one owner of the connection's state and its changes. It holds the
// live stream engine and its clock, and every flag of the session (`StreamState`'s
// `Box_Online`, `Logging_busy`, `Stream_owns_port`, `Box_Online_Recording`,
// `Recording_paused`, `Online_row_counter`, `Stream_ending`, the GO ONLINE answer; the
// high-speed capture's `Logging_busy` through `CaptureHold`) is written here, through
// the operations below, each of which tells "state changed" when the state moves.
//
//   Offline -> Starting (beginStart) -> Online (streamUp) -> Recording (record)
//   Recording -> Paused (pause) -> Recording (record: the same part goes on)
//   Paused -> Online (clear: the next REC starts a recording of its own)
//   any -> Stopping (beginStop) -> Offline (end)
//
// Its clocks are its own: the stream's tick, the watchdog's (`timer_LogAlert`, whose silences
// and blinks it tells) and the fast write's quiet second after the last edit
// (`Delayed_Write_Timer`). The windows are its views: the log window's online part asks the
// questions, runs the start's transfers through the main window and saves the parts; it, the
// main window's connect button and status entry and the gauge window's button draw their
// controls from the session when its events say so. Engines ask, callers act: nothing here
// reaches a window.
#include <QString>

#include "core/Notice.h"
#include "core/Ticker.h"
#include "link/Streamer.h"
#include "link/TransferGuard.h"

namespace boxlink {

enum class SessionState { Offline, Starting, Online, Recording, Paused, Stopping };

// The connect toggle of each window in a state: it waits while the connection starts or ends.
struct ToggleFace {
    bool enabled;
    QString caption;
};
ToggleFace toggleFace(SessionState state);

// The GO ONLINE dialog's answer.
enum class StartChoice { None, Read, Write };

class OnlineSession {
public:
    // StateChanged: `state()` moved. Blinked: the watchdog saw data flow (`blinkOn()` turned).
    // FellSilent: the box is silent or its port gone. DataAgain: the stream's first data after
    // the start or a reconnection.
    enum class Event { StateChanged, Blinked, FellSilent, DataAgain };
    using Notice = core::Notice<Event, 4, SessionState>;

    // `boundary`: where the stream's clock enters the program from the event loop.
    explicit OnlineSession(core::Ticker::Boundary boundary = {});
    OnlineSession(const OnlineSession &) = delete;
    OnlineSession &operator=(const OnlineSession &) = delete;

    SessionState state() const { return state_; }
    [[nodiscard]] Notice::Subscription subscribe(Notice::Listener listener) {
        return notice_.subscribe(Event::StateChanged, std::move(listener));
    }
    [[nodiscard]] Notice::Subscription subscribe(Event event, Notice::Listener listener) {
        return notice_.subscribe(event, std::move(listener));
    }
    // The live stream. Its notes, its long recording's save and its autotune report are the
    // log window's while it exists; its silences and its holds are the session's.
    Streamer &stream() { return stream_; }
    void setStreamHooks(StreamerHooks hooks);
    // The phase of the online indicators' blink.
    bool blinkOn() const { return blink_; }

    // The watchdog's clock: every 1.5 s while the stream runs, still while a write holds it.
    core::Ticker timer_LogAlert{QStringLiteral("timer_LogAlert")};
    // One watchdog tick: its step decided, told (a blink or a silence) and carried out.
    void watch();
    // The quiet second after the last edit before the fast write.
    core::Ticker Delayed_Write_Timer{QStringLiteral("Delayed_Write_Timer")};
    // An edit asks for the fast write: it runs once a second has passed without another,
    // while the box streams and the port is free.
    void Write_Fast_while_logging();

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
    void tell(Event event);
    void restartQuietSecond();
    SessionState state_ = SessionState::Offline;
    bool blink_ = false;
    Streamer stream_;
    Notice notice_;
};

// The application's session.
OnlineSession &onlineSession();

// The high-speed capture holds the port for its run: the session's stream and the
// connection poll keep off it (`Logging_busy`) until the hold ends.
class CaptureHold {
public:
    CaptureHold();
    CaptureHold(const CaptureHold &) = delete;
    CaptureHold &operator=(const CaptureHold &) = delete;

private:
    TransferGuard held_;
};

} // namespace boxlink
