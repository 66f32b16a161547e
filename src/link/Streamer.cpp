#include "link/Streamer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "link/FastWritePlan.h"
#include "link/LogDocument.h"
#include "link/PortState.h"
#include "link/Request.h"
#include "link/StreamArrivals.h"
#include "link/StreamBreak.h"
#include "link/StreamFrames.h"
#include "link/StreamStart.h"
#include "link/StreamState.h"
#include "link/StreamStatus.h"
#include "link/TransferNotes.h"
#include "logging/LiveRows.h"
#include "logging/LogCalculator.h"
#include "logging/LogView.h"

namespace boxlink {
namespace {

const QString kAutotuneText = QStringLiteral("adapt write");
// Rows the recording chart follows per second shown.
constexpr int kRowsPerSecond = 20;
const QString kStopRequest = QStringLiteral("Q");
// How long the box has to answer "Q".
constexpr double kStopSeconds = 0.2;

// A debug-mode notice from inside the parse; it must not hold up the stream.
void streamNotice(const QString &text) {
    if (core::state().Debug_mode) core::messages().notify(text);
}

// The seconds of the newest rows the recording chart follows, as the log settings hold them.
double shownSeconds() {
    QString text = logDocument().log().Log_Settings_Tab[16][2];
    if (text.isEmpty()) text = QString::fromLatin1(kShownSecondsDesign);
    bool ok = false;
    const double seconds = text.replace(',', '.').toDouble(&ok);
    return ok ? seconds : 0;
}

} // namespace

Streamer::Streamer(StreamerHooks hooks) : hooks_(std::move(hooks)), reader_(readerHooks()) {
    tick.onTimer = [this] { onTick(); };
}

Streamer::~Streamer() {
    // At the application's end the state it was attached to goes with it.
    if (attached_ && core::Installed<StreamState>::exists()) detach();
}

void Streamer::attach() {
    auto &stream = streamState();
    stream.portLost = [this] {
        markStreamBreak();
        if (hooks_.lost) hooks_.lost();
        streamState().Log_interrupted = true;
    };
    stream.streamResumed = [this](bool firstChunk) {
        if (hooks_.resumed) hooks_.resumed(firstChunk);
        // The stream is back: the tick reads again.
        tick.setTimerEnabled(true);
    };
    stream.unreadStream = [this] {
        return reader_.pending().toByteArray() + streamState().Log_receive_buffer;
    };
    stream.streamer = this;
    attached_ = true;
}

void Streamer::detach() {
    auto &stream = streamState();
    stream.portLost = nullptr;
    stream.streamResumed = nullptr;
    stream.unreadStream = nullptr;
    if (stream.streamer == this) stream.streamer = nullptr;
    attached_ = false;
    clearStreamStatus();
}

LiveStreamHooks Streamer::readerHooks() {
    LiveStreamHooks hooks;
    hooks.note = [this](const QString &text) {
        if (hooks_.note) hooks_.note(text);
    };
    hooks.boxText = [this](const QString &text) { boxText(text); };
    hooks.textDropped = [] { streamNotice(QStringLiteral("No start of data in this chunk")); };
    hooks.rowDecoded = [this](int row) {
        calculate(row);
        newest_ = row;
    };
    hooks.longLog = [this] {
        if (hooks_.longLog) hooks_.longLog();
        // The saved rows left the tables: the next part's rows are the ones to tell.
        newest_ = 0;
    };
    return hooks;
}

void Streamer::boxText(const QString &text) {
    auto &stream = streamState();
    if (hooks_.note) hooks_.note("DebugData: " + text);
    if (!text.contains(kAutotuneText)) return;
    // Shown without holding up the parse: frames keep arriving meanwhile.
    if (!stream.Fuel_verify_mode)
        core::messages().notify(QStringLiteral("RX20/30 has automatically autotuned your tuning."));
    stream.Fuel_verify_mode = true;
    if (hooks_.autotuned) hooks_.autotuned();
}

void Streamer::calculate(int row) {
    if (calculateRow) return calculateRow(row);
    // A stream row never reads the car data: only row 0 (never a frame's) loads it.
    const logging::CalcConditions conditions{streamState().Logging_busy, core::state().Sequential_fuel == 0,
                                             nullptr};
    logDocument().calculateStreamRow(row, conditions);
}

void Streamer::startRecording() {
    auto &stream = streamState();
    // A new recording: a pause of the one before it is no gap of this one.
    paused_ = {};
    const int shown = stream.Online_row_counter;
    logDocument().beginRecordedRows(shown);
    if (shown > 1 && shown < logging::kLogTableRows) calculate(1);
    stream.Online_row_counter = std::min(shown, 1);
}

void Streamer::pauseRecording() {
    auto &clock = core::clock();
    streamState().Recording_paused = true;
    paused_ = {};
    noteBreak(paused_, -1, clock.monotonicSeconds(), clock.now().time());
}

void Streamer::resumeRecording() {
    auto &stream = streamState();
    const int keptRows = logDocument().log().session.Log_rows;
    StreamBreak pause = std::exchange(paused_, {});
    std::optional<logging::StreamGap> gap;
    if (pause.pending && keptRows >= 1) {
        if (stream.Stream_break.pending) {
            // The box is silent at REC as well: one gap, from the pause until it streams again.
            stream.Stream_break.from = pause.from;
            stream.Stream_break.at = pause.at;
        } else {
            gap = closeBreak(pause, keptRows + 1, core::clock().monotonicSeconds());
        }
    }
    logDocument().resumeRecordedRows(stream.Online_row_counter, gap);
    stream.Recording_paused = false;
}

void Streamer::decodeRow(QByteArrayView body) {
    const QString note =
        logDocument().putStreamRow(streamState().Online_row_counter, body, false, std::nullopt);
    if (!note.isNull() && hooks_.note) hooks_.note(note);
}

void Streamer::newConnection() {
    reader_.clear();
    watchdog_.reset();
    auto &stream = streamState();
    stream.Stream_break = {};
    stream.Stream_last_data_at = -1;
    stream.Stream_pace = {};
    stream.Stream_port_seen = 0;
}

bool Streamer::start() {
    core::ErrorScope es(QStringLiteral("Start logging bin"));
    logDocument().setStreamChannels(kStreamChannels);
    const StreamStart started = startStream(kStreamChannels);
    if (started.started) return true;
    const QString text = "Could not start bin logging, " + started.failure;
    if (core::state().Debug_mode) core::messages().show(text);
    es.step([&] { appendDebugTxt(text + kLineBreak); });
    return false;
}

void Streamer::stop() {
    auto &stream = streamState();
    auto &port = portState().MSComm1;
    if (!port.portOpen()) {
        // Says on the status that the port is not open, as any request does.
        QString reply;
        Send_Wait_Rec(kStopRequest, kStopSeconds, 1, reply);
        return;
    }
    core::ErrorScope es(QStringLiteral("Stop logging"));
    QByteArray taken;
    es.step([&] { taken = port.inputBytes(); });
    es.step([&] { port.output(kStopRequest); });
    // The box answers after its last frame; frames end in "DS".
    auto &clock = core::clock();
    const double start = clock.monotonicSeconds();
    const qsizetype before = taken.size();
    const auto answered = [&] {
        return taken.size() > before && taken.endsWith('Q') &&
               (taken.size() - 1 == before || taken.chopped(1).endsWith("DS"));
    };
    while (!answered() && clock.monotonicSeconds() - start < kStopSeconds && port.portOpen()) {
        es.step([&] { port.waitForInput(1); });
        es.step([&] { taken += port.inputBytes(); });
    }
    if (answered()) taken.chop(1);
    markStreamData(taken.size());
    stream.Log_receive_buffer += taken;
    read();
}

int Streamer::read() {
    auto &stream = streamState();
    core::ErrorScope es(QStringLiteral("KV Bin Log Row Data Read"));
    newest_ = 0;
    const qsizetype collected = std::exchange(stream.Stream_break.collectedBefore, 0);
    const qsizetype before = std::min(collected, stream.Log_receive_buffer.size());
    if (stream.Stream_break.pending && before > 0) {
        // What came before the break is read as rows ahead of it.
        reader_.append(QByteArrayView(stream.Log_receive_buffer).first(before));
        stream.Log_receive_buffer.remove(0, before);
        const StreamBreak open = std::exchange(stream.Stream_break, {});
        reader_.read(logDocument(), stream, es);
        stream.Stream_break = open;
    }
    if (stream.Stream_break.pending) {
        if (collected > before) {
            // The rest of what came before the break is still in the port.
            stream.Stream_break.collectedBefore = collected - before;
            return newest_;
        }
        // A frame the box was sending when the stream broke: its rest may follow the break.
        reader_.checkFirstFrame();
    }
    // What the receive handler collected since the last read, encoded once.
    if (!stream.Log_receive_buffer.isEmpty()) {
        reader_.append(stream.Log_receive_buffer);
        stream.Log_receive_buffer.clear();
    }
    reader_.read(logDocument(), stream, es);
    return newest_;
}

void Streamer::startTicking() {
    tick.setInterval(updateIntervalMs(logDocument().log().Log_Settings_Tab[16][3]));
    tick.setTimerEnabled(true);
}

void Streamer::stopTicking() {
    tick.setTimerEnabled(false);
}

void Streamer::hold() {
    tick.setTimerEnabled(false);
    if (hooks_.held) hooks_.held(true);
}

void Streamer::release() {
    releasedAt_ = core::clock().monotonicSeconds();
    tick.setTimerEnabled(true);
    if (hooks_.held) hooks_.held(false);
}

void Streamer::onTick() {
    // Off while it runs: a tick that lets events through is not entered again.
    tick.setTimerEnabled(false);
    readTold();
    tick.setTimerEnabled(true);
}

void Streamer::readTold() {
    // The receive handler and the fast write keep off the input until its rows are told.
    auto &stream = streamState();
    const bool wasReading = std::exchange(stream.Stream_reading, true);
    core::ErrorScope es(QString{});
    const int newest = parse(shownSeconds(), es);
    tellRows(newest, es);
    // The status box says so as soon as a silence counts as one, not at the watchdog's tick;
    // a write that held the stream was no silence of the box.
    const double quietFrom = std::max(stream.Stream_last_data_at, releasedAt_);
    if (stream.Box_Online && stream.Stream_last_data_at >= 0 &&
        core::clock().monotonicSeconds() - quietFrom > kSilenceSeconds) {
        es.step([] { showStreamSilent(); });
        // Input below the receive event's threshold (a frame's head) came before the silence.
        auto &port = portState().MSComm1;
        if (stream.Stream_owns_port && !stream.OnComm_busy && port.portOpen())
            es.step([&] {
                stream.Stream_port_seen = std::max(stream.Stream_port_seen, qsizetype(port.inBufferCount()));
            });
    }
    es.forget();
    stream.Stream_reading = wasReading;
}

void Streamer::readUpToNow() {
    auto &stream = streamState();
    auto &port = portState().MSComm1;
    // What the port holds but the receive handler has not taken yet (a piece below its
    // chunk, or one that came since the last event) was sent before now.
    if (stream.Stream_owns_port && !stream.Stream_reading && !stream.OnComm_busy && port.portOpen()) {
        core::ErrorScope es(QStringLiteral("KV Bin Log Row Data Read"));
        QByteArray taken;
        es.step([&] { taken = port.inputBytes(); });
        // Timed as the receive handler times an arrival: the bytes it saw already are not new.
        const qsizetype seen = std::min(stream.Stream_port_seen, taken.size());
        if (taken.size() > seen) markStreamData(taken.size() - seen, stream.Log_receive_buffer.size() + seen);
        stream.Stream_port_seen = 0;
        if (!taken.isEmpty()) {
            stream.Log_receive_buffer += taken;
            stream.Stream_data_seen = true;
        }
    }
    readTold();
}

int Streamer::parse(double showSeconds, core::ErrorScope &es) {
    auto &stream = streamState();
    auto &document = logDocument();
    const auto &session = document.log().session;
    const logging::ViewSpan &view = document.viewRows();
    int newest = 0;
    es.step([&] { newest = read(); });
    // A paused recording stays still: the live row after it is shown, never one of its rows.
    const int stop =
        stream.Recording_paused ? std::min(view.StopRow, session.Log_rows) : stream.Online_row_counter;
    int start = view.StartRow;
    if (stream.Box_Online_Recording) {
        // Rows recorded since the last save are not saved yet.
        document.markRecorded();
        start = stream.Online_row_counter - int(std::lround(showSeconds * kRowsPerSecond));
    }
    document.moveStreamView(std::max(start, 1), stop);
    return newest;
}

void Streamer::tellRows(int newest, core::ErrorScope &es) {
    if (newest <= 0) return;
    // A recording states its length with its rows, for the file information and a save.
    auto &document = logDocument();
    if (streamState().Box_Online_Recording) document.stateLength();
    // The recording chart and whatever else follows the new rows.
    document.tellStreamRows(newest, es);
    // The gauges, the main window's live data and the map cursors.
    if (!logging::logView().Click_data_mode)
        es.step([&] { document.showRow(streamState().Online_row_counter); });
}

WatchdogStep Streamer::watchdogStep() {
    return watchdog_.step();
}

void Streamer::runWatchdog(WatchdogStep step) {
    // A silence is noted by the time between the frames either side of it, restarted or not;
    // the tick waits for data to come again.
    if (isSilentStep(step)) {
        showStreamSilent();
        tick.setTimerEnabled(false);
    }
    WatchdogHooks hooks;
    hooks.startStream = [this] { return start(); };
    hooks.newLine = [this] {
        // What the old line brought is read; a frame it left half received is not.
        read();
        if (!reader_.pending().isEmpty()) markStreamBreak();
        reader_.clear();
    };
    watchdog_.run(step, hooks);
}

} // namespace boxlink
