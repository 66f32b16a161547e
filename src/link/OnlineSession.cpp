#include "link/OnlineSession.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "image/Image.h"
#include "link/FastWrite.h"
#include "link/FastWritePlan.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferState.h"

namespace boxlink {
namespace {
constexpr int kWatchdogMs = 1500;
constexpr int kQuietMs = 1000;
} // namespace

OnlineSession::OnlineSession(core::Ticker::Boundary boundary) {
    for (core::Ticker *clock : {&stream_.tick, &timer_LogAlert, &Delayed_Write_Timer})
        clock->setBoundary(boundary);
    timer_LogAlert.setInterval(kWatchdogMs);
    timer_LogAlert.onTimer = [this] { watch(); };
    Delayed_Write_Timer.setInterval(kQuietMs);
    Delayed_Write_Timer.onTimer = [this] {
        transferState().Delayed_Write_due = true;
        Write_Fast_while_logging();
    };
    setStreamHooks({});
}

void OnlineSession::setStreamHooks(StreamerHooks hooks) {
    // The port's device went away: the alert shows at once; the watchdog opens it again.
    hooks.lost = [this] { tell(Event::FellSilent); };
    hooks.resumed = [this](bool firstChunk) {
        if (firstChunk) tell(Event::DataAgain);
    };
    // A write to the box stopped the stream on purpose: no silence to watch for meanwhile.
    hooks.held = [this](bool held) { timer_LogAlert.setTimerEnabled(!held); };
    stream_.setHooks(std::move(hooks));
}

ToggleFace toggleFace(SessionState state) {
    return {state != SessionState::Starting && state != SessionState::Stopping,
            state == SessionState::Offline ? QStringLiteral("CONNECT") : QStringLiteral("DISCONNECT")};
}

OnlineSession &onlineSession() {
    return core::Installed<OnlineSession>::get();
}

CaptureHold::CaptureHold() : held_(streamState().Logging_busy) {}

void OnlineSession::moveTo(SessionState next) {
    if (next == state_) return;
    state_ = next;
    core::ErrorScope es(QString{});
    notice_.tell(Event::StateChanged, es, next);
    es.forget();
}

void OnlineSession::tell(Event event) {
    core::ErrorScope es(QString{});
    notice_.tell(event, es, state_);
    es.forget();
}

void OnlineSession::watch() {
    core::ErrorScope es(QString{});
    WatchdogStep step = WatchdogStep::Wait;
    es.step([&] { step = stream_.watchdogStep(); });
    if (step == WatchdogStep::Blink) {
        blink_ = !blink_;
        notice_.tell(Event::Blinked, es, state_);
    } else if (isSilentStep(step)) {
        // Before the port is touched: a restart pumps events, and the first data it brings
        // back hides the alert again.
        notice_.tell(Event::FellSilent, es, state_);
    }
    es.step([&] { stream_.runWatchdog(step); });
    es.forget();
}

void OnlineSession::restartQuietSecond() {
    Delayed_Write_Timer.setTimerEnabled(false);
    Delayed_Write_Timer.setTimerEnabled(true);
}

void OnlineSession::Write_Fast_while_logging() {
    auto &transfers = transferState();
    // A running write keeps its span; the edit waits for the next one.
    if (transfers.Fast_write_busy) return restartQuietSecond();
    const bool marked = !markedRange(image::pcImage().marks()).empty();
    if (!marked || !portState().MSComm1.portOpen() || !streamState().streamIdle()) return;
    if (!transfers.Delayed_Write_due) return restartQuietSecond();

    core::ErrorScope es(QStringLiteral("Write while logging"));
    FastWriteResult result;
    es.step([&] { result = runFastWrite(); });
    Delayed_Write_Timer.setTimerEnabled(false);
    // An edit made during the write's waits follows after its own quiet second.
    if (result.editedMeanwhile) restartQuietSecond();
}

void OnlineSession::beginStart() {
    streamState().Box_Online = true;
    moveTo(SessionState::Starting);
}

void OnlineSession::askStart() {
    auto &stream = streamState();
    stream.Online_dialog_answered = stream.Online_Read_chosen = stream.Online_Write_chosen = false;
}

void OnlineSession::answerStart(StartChoice choice) {
    auto &stream = streamState();
    stream.Online_Read_chosen = choice == StartChoice::Read;
    stream.Online_Write_chosen = choice == StartChoice::Write;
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
    stream.Logging_busy = stream.Stream_owns_port = true;
    stream_.attach();
    es.step([&] { stream_.start(); });
    stream_.startTicking();
    blink_ = false;
    timer_LogAlert.setTimerEnabled(true);
    moveTo(SessionState::Online);
}

bool OnlineSession::record() {
    auto &stream = streamState();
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
        stream.Online_row_counter = 0;
    }
}

void OnlineSession::nextPart() {
    streamState().Online_row_counter = 0;
}

bool OnlineSession::clearingSafe() const {
    return state_ == SessionState::Offline || state_ == SessionState::Online ||
           state_ == SessionState::Paused;
}

void OnlineSession::beginStop() {
    streamState().Stream_ending = true;
    stream_.stopTicking();
    timer_LogAlert.setTimerEnabled(false);
    moveTo(SessionState::Stopping);
}

void OnlineSession::end() {
    auto &stream = streamState();
    stream_.stopTicking();
    timer_LogAlert.setTimerEnabled(false);
    stream.Stream_owns_port = stream.Logging_busy = stream.Box_Online = stream.Box_Online_Recording = false;
    stream.Recording_paused = stream.Stream_ending = false;
    stream_.detach();
    moveTo(SessionState::Offline);
}

} // namespace boxlink
