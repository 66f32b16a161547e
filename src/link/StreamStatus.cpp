/*
 * Puts the stream's silence and return texts in the status box and tracks them with two flags in
 * `StreamState`. Showing a silence sets both; the return of data clears only the silence flag, so
 * `clearStreamStatus` still knows there is a text to remove.
 */
#include "link/StreamStatus.h"

#include <cmath>
#include <utility>

#include "core/Context.h"
#include "link/StreamState.h"
#include "link/TimeText.h"
#include "link/TransferState.h"
#include "link/TransferView.h"

namespace boxlink {

QString streamSilentText(const QTime &since) {
    return "< No data since " + timeOfDay(since) + " >";
}

QString streamBackText(double seconds) {
    // Tenths only while they still fit the box.
    return "< Data again after " + QString::number(seconds, 'f', seconds < 100 ? 1 : 0) + " s >";
}

void showStreamSilent() {
    auto &stream = streamState();
    // Skipping during a transfer leaves the flag unset, so a later call can still tell of the same
    // silence.
    if (stream.Stream_silence_shown || stream.Stream_last_data_at < 0 || transferState().transferBusy())
        return;
    auto &clock = core::clock();
    const double since = std::max(0.0, clock.monotonicSeconds() - stream.Stream_last_data_at);
    // The time of day wraps at midnight: 5 s of silence at 00:00:02 began at 23:59:57.
    const QTime at = clock.now().time().addMSecs(-int(std::lround(since * 1000)));
    view().setStatus(streamSilentText(at));
    stream.Stream_silence_shown = stream.Stream_status_shown = true;
}

void showStreamBack(double seconds) {
    auto &stream = streamState();
    // Stored even when no text follows, because the watchdog reads it after a port error.
    stream.Stream_last_silence = seconds;
    // Only a silence the status told of: a transfer's own text stays.
    if (!std::exchange(stream.Stream_silence_shown, false) || transferState().transferBusy()) return;
    view().setStatus(streamBackText(seconds));
    stream.Stream_status_shown = true;
}

void noteStreamStatusShown() {
    streamState().Stream_status_shown = true;
}

void clearStreamStatus() {
    auto &stream = streamState();
    if (stream.Stream_status_shown) view().setStatus(QString());
    stream.Stream_status_shown = stream.Stream_silence_shown = false;
}

} // namespace boxlink
