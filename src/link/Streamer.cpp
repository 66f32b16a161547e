#include "link/Streamer.h"

#include <cmath>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/StreamFrames.h"
#include "link/StreamStart.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "logging/LiveRows.h"
#include "logging/LogCalculator.h"
#include "logging/LogState.h"

namespace boxlink {
namespace {

const QString kAutotuneText = QStringLiteral("adapt write");
// Rows the recording chart follows per second shown.
constexpr int kRowsPerSecond = 20;

// A debug-mode notice from inside the parse; it must not hold up the stream.
void streamNotice(const QString &text) {
    if (core::state().Debug_mode) core::messages().notify(text);
}

} // namespace

Streamer::Streamer(StreamerHooks hooks) : hooks_(std::move(hooks)), reader_(readerHooks()) {}

Streamer::~Streamer() {
    if (attached_) detach();
}

void Streamer::attach() {
    auto &stream = streamState();
    stream.portLost = [this] {
        if (hooks_.lost) hooks_.lost();
        streamState().Log_interrupted = true;
    };
    stream.streamResumed = [this](bool firstChunk) {
        if (hooks_.resumed) hooks_.resumed(firstChunk);
    };
    attached_ = true;
}

void Streamer::detach() {
    auto &stream = streamState();
    stream.portLost = nullptr;
    stream.streamResumed = nullptr;
    attached_ = false;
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
    logging::LogCalculator(logging::state(), conditions).calculateRow(row);
}

void Streamer::newConnection() {
    reader_.clear();
    watchdog_.reset();
}

bool Streamer::start() {
    core::ErrorScope es(QStringLiteral("Start logging bin"));
    auto &session = logging::state().session;
    session.Log_channel_count = kStreamChannels;
    const StreamStart started = startStream(session.Log_channel_count);
    if (started.started) return true;
    const QString text = "Could not start bin logging, " + started.failure;
    if (core::state().Debug_mode) core::messages().show(text);
    es.step([&] { appendDebugTxt(text + kLineBreak); });
    return false;
}

int Streamer::read() {
    auto &stream = streamState();
    core::ErrorScope es(QStringLiteral("KV Bin Log Row Data Read"));
    newest_ = 0;
    // What the receive handler collected since the last read, encoded once.
    if (!stream.Log_receive_buffer.isEmpty()) {
        reader_.append(stream.Log_receive_buffer);
        stream.Log_receive_buffer.clear();
    }
    reader_.read(logging::state(), stream, es);
    return newest_;
}

int Streamer::parse(double showSeconds, core::ErrorScope &es) {
    auto &stream = streamState();
    auto &log = logging::state();
    auto &session = log.session;
    stream.Using_Comm1_for_Logging = false;
    int newest = 0;
    es.step([&] { newest = read(); });
    session.StopRow = stream.Online_row_counter;
    if (stream.Box_Online_Recording) {
        // Rows recorded since the last save are not saved yet.
        log.First_Important_Log_File_Change = log.Unsaved_Log_File = true;
        session.StartRow = stream.Online_row_counter - int(std::lround(showSeconds * kRowsPerSecond));
    }
    if (session.StartRow < 1) session.StartRow = 1;
    return newest;
}

void Streamer::tellRows(int newest, core::ErrorScope &es) {
    // The recording chart and whatever else follows the new rows.
    if (newest > 0) logging::liveRows().rowsCalculated(newest, es);
    streamState().Using_Comm1_for_Logging = true;
}

WatchdogStep Streamer::watchdogStep() {
    return watchdog_.step();
}

void Streamer::runWatchdog(WatchdogStep step) {
    WatchdogHooks hooks;
    hooks.startStream = [this] { return start(); };
    hooks.newLine = [this] {
        // What the old line brought is read; a frame it left half received is not.
        read();
        reader_.clear();
    };
    watchdog_.run(step, hooks);
}

} // namespace boxlink
