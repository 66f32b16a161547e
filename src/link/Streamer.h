#pragma once
// The live stream while online, without a window: its start handshake, its own tick that
// reads what the receive handler collected into calculated rows and tells them, and the
// watchdog's decision with the port and stream work it asks. The online session
// (`OnlineSession`) holds, starts and stops it; the log window keeps the watchdog's timer
// and the alert; a write to the box pauses it (`StreamPause`); displays follow the rows
// through `logging::LiveRows`.
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "core/Ticker.h"
#include "link/LiveStreamReader.h"
#include "link/StreamBreak.h"
#include "link/StreamWatchdog.h"

namespace core {
class ErrorScope;
}

namespace boxlink {

// The seconds of the newest rows the recording chart follows while no log settings set them.
inline constexpr const char *kShownSecondsDesign = "5";

struct StreamerHooks {
    // A note on the stream (a damaged frame, a failed check, the box's text).
    std::function<void(const QString &note)> note;
    // The recording passed its long-log length: saved and continued in the next file.
    std::function<void()> longLog;
    // While attached: the port's device went away (the stream counts as interrupted after
    // it), or stream data arrives again (`firstChunk` for a connection's first).
    std::function<void()> lost;
    std::function<void(bool firstChunk)> resumed;
    // The box says it has autotuned the tuning.
    std::function<void()> autotuned;
    // A write to the box holds the stream (true), or the stream runs again (false): the
    // watchdog waits meanwhile.
    std::function<void(bool held)> held;
};

class Streamer {
public:
    explicit Streamer(StreamerHooks hooks = {});
    ~Streamer();
    // What the stream tells those above it; none while no one listens.
    void setHooks(StreamerHooks hooks) { hooks_ = std::move(hooks); }
    Streamer(const Streamer &) = delete;
    Streamer &operator=(const Streamer &) = delete;

    // While online the receive handler tells this streamer when the port is lost or the
    // stream resumes; detached, it tells no one.
    void attach();
    void detach();

    // A new connection: no frame half read by an earlier one, no reconnected line.
    void newConnection();
    // The stream's start handshake; true when the box streams. A failure is noted in the
    // debug text.
    bool start();
    // Ends the box's stream with "Q": every frame that came before its answer is read
    // into rows first, those still on their way when it was sent included.
    void stop();
    // The stream's clock while online: each tick reads what the receive handler collected
    // into rows, sets the chart's row window and tells the rows (`parse`, `tellRows`). The
    // event loop ticks it; tests fire it on simulated time. It stops while the box is
    // silent and runs again when data comes.
    core::Ticker tick{QStringLiteral("Stream_tick")};
    // The tick runs at the log settings' update interval, or stops.
    void startTicking();
    void stopTicking();
    // Around a write to the box (`StreamPause`): the tick stops and the holder of the
    // watchdog is told, then both run again.
    void hold();
    void release();

    // Cuts what the receive handler collected into rows and calculates each. The newest
    // row calculated (0: none).
    int read();
    // A tick's work: the read, then the chart's row window (the newest
    // `showSeconds` while recording). The newest row calculated (0: none).
    int parse(double showSeconds, core::ErrorScope &es);
    // Tells the live rows' listeners that rows up to `newest` are calculated (none for 0),
    // a recording's length stated in the log settings first; the live display then shows
    // the newest row unless a clicked row holds it.
    void tellRows(int newest, core::ErrorScope &es);
    // A tick's work at once, over everything the port holds by now: what came before a
    // click (PAUS) is read into rows before it acts.
    void readUpToNow();
    // The watchdog's step at this tick, and carrying it out.
    WatchdogStep watchdogStep();
    void runWatchdog(WatchdogStep step);
    // Converts raw row `row` (1..6500) into calculated values as a live row, or calls
    // `calculateRow` where a caller set it.
    void calculate(int row);
    // Recording, as REC and PAUS ask it. A recording starts with the row shown at that
    // moment as row 1 (the rows kept while not recording are older frames); a pause notes
    // when it began, and recording resumed in the same part notes the pause as a gap before
    // its first row and goes on after the rows kept before it, from the row shown now.
    void startRecording();
    void pauseRecording();
    void resumeRecording();
    // Decodes a frame body into the row the stream stands on; a damaged one is noted.
    void decodeRow(QByteArrayView body);

    // The bytes the next read starts with.
    QByteArrayView pending() const { return reader_.pending(); }
    void clearPending() { reader_.clear(); }

    // Takes the place of the row conversion where a caller only watches the decoder (tests).
    std::function<void(int row)> calculateRow;

private:
    void onTick();
    void readTold();
    LiveStreamHooks readerHooks();
    void boxText(const QString &text);

    StreamerHooks hooks_;
    // Open from PAUS to REC: when the pause began.
    StreamBreak paused_;
    LiveStreamReader reader_;
    StreamWatchdog watchdog_;
    // The newest row the current read calculated (0: none).
    int newest_ = 0;
    // When a write last gave the stream back (monotonic seconds).
    double releasedAt_ = -1;
    bool attached_ = false;
};

} // namespace boxlink
