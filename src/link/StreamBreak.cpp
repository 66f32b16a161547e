#include "link/StreamBreak.h"

#include <cmath>

#include "core/Context.h"
#include "link/StreamState.h"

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

void markStreamData() {
    auto &stream = streamState();
    stream.Stream_last_data_at = core::clock().monotonicSeconds();
    noteData(stream.Stream_break, stream.Stream_last_data_at);
}

} // namespace boxlink
