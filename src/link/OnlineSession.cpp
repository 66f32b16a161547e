/*
 * Drives the connection through its states and keeps the shared stream flags in step with them.
 * Each operation sets its flags and the stream engine first and changes the state last, so
 * listeners told of the change find both already settled. The operations do not check that they
 * are called in the right state; that order is up to the caller.
 */
#include "link/OnlineSession.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "link/PortState.h"
#include "link/StreamState.h"

namespace boxlink {

OnlineSession::OnlineSession(core::Ticker::Boundary boundary) {
    stream_.tick.setBoundary(std::move(boundary));
}

OnlineSession &onlineSession() {
    return core::Installed<OnlineSession>::get();
}

// Moving to the current state tells nothing. The new state is stored before the notice, so a
// listener that reads state() sees the same value it is handed.
void OnlineSession::moveTo(SessionState next) {
    if (next == state_) return;
    state_ = next;
    core::ErrorScope es(QString{});
    notice_.tell(Event::StateChanged, es, next);
    es.forget();
}

void OnlineSession::beginStart() {
    streamState().Box_Online = true;
    moveTo(SessionState::Starting);
}

// All three flags are cleared so that the answer to an earlier dialog cannot pass for this one's.
void OnlineSession::askStart() {
    auto &stream = streamState();
    stream.Online_dialog_answered = stream.Online_Read_chosen = stream.Online_Write_chosen = false;
}

void OnlineSession::answerStart(StartChoice choice) {
    auto &stream = streamState();
    stream.Online_Read_chosen = choice == StartChoice::Read;
    stream.Online_Write_chosen = choice == StartChoice::Write;
    // Set even for None, which is how a dialog closed without a choice differs from one still
    // open; startChoice() gives None for both.
    stream.Online_dialog_answered = true;
}

bool OnlineSession::startAnswered() const {
    return streamState().Online_dialog_answered;
}

StartChoice OnlineSession::startChoice() const {
    const auto &stream = streamState();
    return stream.Online_Read_chosen    ? StartChoice::Read
           : stream.Online_Write_chosen ? StartChoice::Write
                                        : StartChoice::None;
}

void OnlineSession::streamUp() {
    auto &stream = streamState();
    core::ErrorScope es(QStringLiteral("cmd Open Com (Start logg)"));
    // A frame left half read by an earlier connection is not this one's first row.
    stream_.newConnection();
    stream.Stream_resync = stream.Stream_resync_wait = stream.Stream_synced = stream.Stream_data_seen = false;
    stream.Log_interrupted = stream.Log_delayed_start = stream.Recording_paused = false;
    stream.Box_Online_Recording = false;
    stream.Online_row_counter = 0;
    // What the port held before the stream is no frame of it.
    es.step([&] { portState().MSComm1.inputBytes(); });
    stream.Log_receive_buffer.clear();
    // Set after the old input is gone and before the stream is attached and started.
    stream.Logging_busy = stream.Stream_owns_port = true;
    stream_.attach();
    es.step([&] { stream_.start(); });
    stream_.startTicking();
    moveTo(SessionState::Online);
}

bool OnlineSession::record() {
    auto &stream = streamState();
    // Read before moveTo() overwrites the state, as it selects the stream call and is also the
    // return value. Any state but Paused starts a new recording.
    const bool resumed = state_ == SessionState::Paused;
    stream.Box_Online_Recording = true;
    if (resumed)
        stream_.resumeRecording();
    else
        stream_.startRecording();
    moveTo(SessionState::Recording);
    return resumed;
}

void OnlineSession::pause() {
    core::ErrorScope es(QStringLiteral("Stop recording"));
    // The frames the box sent before the click are the recording's.
    es.step([&] { stream_.readUpToNow(); });
    // Dropped only after the read above, so those last frames are taken while the recording flag
    // is still set.
    streamState().Box_Online_Recording = false;
    stream_.pauseRecording();
    moveTo(SessionState::Paused);
}

void OnlineSession::clear() {
    auto &stream = streamState();
    stream.Log_receive_buffer.clear();
    // The cleared recording's pause ends with it: the next REC starts a recording of its own.
    stream.Recording_paused = false;
    if (state_ == SessionState::Paused) {
        // The live rows start again at row 1, as at the connection's start.
        stream.Online_row_counter = 0;
        moveTo(SessionState::Online);
    } else if (state_ == SessionState::Online) {
        // The state stays Online, so no event tells of this reset. While recording, clear() leaves
        // the row counter alone.
        stream.Online_row_counter = 0;
    }
}

// Only the counter changes: the state remains as it is and listeners are not told.
void OnlineSession::nextPart() {
    streamState().Online_row_counter = 0;
}

// False while Starting, Recording or Stopping. clear() does not ask this itself, so its caller has
// to.
bool OnlineSession::clearingSafe() const {
    return state_ == SessionState::Offline || state_ == SessionState::Online ||
           state_ == SessionState::Paused;
}

// Only the clock and the state change here; the port and online flags stay set until end().
void OnlineSession::beginStop() {
    stream_.stopTicking();
    moveTo(SessionState::Stopping);
}

void OnlineSession::end() {
    auto &stream = streamState();
    // Repeated here because end() may run without beginStop(); the clock must be off before the
    // flags go and the stream is detached.
    stream_.stopTicking();
    stream.Stream_owns_port = stream.Logging_busy = stream.Box_Online = stream.Box_Online_Recording = false;
    stream.Recording_paused = false;
    stream_.detach();
    moveTo(SessionState::Offline);
}

} // namespace boxlink
