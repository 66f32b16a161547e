/*
 * Times the stream's input on the monotonic clock and opens the break that the next recorded row
 * closes. All three functions work on the shared `StreamState`: an arrival either feeds the pace
 * or, when it came too late for its size, opens a break reaching back to the arrival before it.
 */
#include "link/StreamArrivals.h"

#include "core/Context.h"
#include "link/StreamBreak.h"
#include "link/StreamState.h"
#include "link/StreamStatus.h"

namespace boxlink {

void markStreamBreak() {
    auto &stream = streamState();
    if (!stream.Box_Online || !stream.Stream_synced) return;
    auto &clock = core::clock();
    const bool opens = !stream.Stream_break.pending;
    noteBreak(stream.Stream_break, stream.Stream_last_data_at, clock.monotonicSeconds(), clock.now().time());
    // Only the call that opens the break sets this mark; a repeated call would count bytes that
    // came after the break as input before it.
    if (opens) stream.Stream_break.collectedBefore = stream.Log_receive_buffer.size();
}

void noteLostFrame(StreamState &stream, qsizetype frameBytes) {
    if (!stream.Box_Online || stream.Stream_break.pending) return;
    auto &clock = core::clock();
    const double now = clock.monotonicSeconds();
    // At a pace of 1000 bytes per second, 100 lost bytes give a gap of 0.1 s; with no pace known
    // yet it is 0.
    const double lost = stream.Stream_pace.sending(frameBytes);
    noteBreak(stream.Stream_break, now - lost, now, clock.now().time());
    noteData(stream.Stream_break, now);
}

void markStreamData(qsizetype arrived, qsizetype collectedBefore) {
    auto &stream = streamState();
    auto &clock = core::clock();
    const double now = clock.monotonicSeconds();
    const double last = stream.Stream_last_data_at;
    if (stream.Box_Online && last >= 0 && now >= last) {
        const double elapsed = now - last;
        const bool silent = isSilence(stream.Stream_pace, elapsed, arrived);
        if (!silent) {
            // Silent time stays out of the pace, or later silences would pass for slow sending.
            stream.Stream_pace.add(elapsed, arrived);
        } else if (!stream.Stream_break.pending) {
            noteBreak(stream.Stream_break, last, now, clock.now().time());
            stream.Stream_break.collectedBefore =
                collectedBefore >= 0 ? collectedBefore : stream.Log_receive_buffer.size();
        }
        if (silent || stream.Stream_silence_shown) showStreamBack(elapsed);
    }
    stream.Stream_last_data_at = now;
    noteData(stream.Stream_break, now);
}

} // namespace boxlink
