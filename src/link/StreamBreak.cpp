#include "link/StreamBreak.h"

#include <cmath>

#include "core/Context.h"
#include "link/StreamState.h"
#include "link/StreamStatus.h"

namespace boxlink {

void noteBreak(StreamBreak &b, double lastData, double now, const QTime &timeOfDay) {
    if (!b.pending) {
        b.pending = true;
        b.from = lastData >= 0 && lastData <= now ? lastData : now;
        b.at = timeOfDay.addMSecs(-int(std::lround((now - b.from) * 1000)));
    }
    b.back = -1;
}

void noteData(StreamBreak &b, double now) {
    if (b.pending && b.back < 0) b.back = now;
}

std::optional<logging::StreamGap> closeBreak(StreamBreak &b, int row, double now) {
    if (!b.pending) return std::nullopt;
    const double back = b.back >= 0 ? b.back : now;
    const logging::StreamGap gap{row, b.at, std::max(0.0, back - b.from)};
    b = {};
    return gap;
}

void markStreamBreak() {
    auto &stream = streamState();
    if (!stream.Box_Online || !stream.Stream_synced) return;
    auto &clock = core::clock();
    const bool opens = !stream.Stream_break.pending;
    noteBreak(stream.Stream_break, stream.Stream_last_data_at, clock.monotonicSeconds(), clock.now().time());
    if (opens) stream.Stream_break.collectedBefore = stream.Log_receive_buffer.size();
}

void StreamPace::add(double elapsed, qsizetype arrived) {
    // About the last ten seconds count.
    constexpr double kKeepSeconds = 10;
    seconds += elapsed;
    bytes += double(arrived);
    if (seconds > kKeepSeconds) {
        seconds /= 2;
        bytes /= 2;
    }
}

void noteLostFrame(StreamState &stream, qsizetype frameBytes) {
    if (!stream.Box_Online || stream.Stream_break.pending) return;
    auto &clock = core::clock();
    const double now = clock.monotonicSeconds();
    const double lost = stream.Stream_pace.sending(frameBytes);
    noteBreak(stream.Stream_break, now - lost, now, clock.now().time());
    noteData(stream.Stream_break, now);
}

bool isSilence(const StreamPace &pace, double elapsed, qsizetype arrived) {
    return elapsed - pace.sending(arrived) > kSilenceSeconds;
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
