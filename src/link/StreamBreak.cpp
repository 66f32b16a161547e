/*
 * Holds one break from its first note until a row closes it, and the running pace that tells slow
 * sending from silence.
 */
#include "link/StreamBreak.h"

#include <cmath>

namespace boxlink {

void noteBreak(StreamBreak &b, double lastData, double now, const QTime &timeOfDay) {
    if (!b.pending) {
        b.pending = true;
        b.from = lastData >= 0 && lastData <= now ? lastData : now;
        b.at = timeOfDay.addMSecs(-int(std::lround((now - b.from) * 1000)));
    }
    // A further break before that row voids the earlier return of data, so the gap runs on to the
    // latest one.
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

void StreamPace::add(double elapsed, qsizetype arrived) {
    // About the last ten seconds count.
    constexpr double kKeepSeconds = 10;
    seconds += elapsed;
    bytes += double(arrived);
    if (seconds > kKeepSeconds) {
        // Halving both keeps their ratio while older input loses weight: 10.4 s and 5200 bytes
        // become 5.2 s and 2600.
        seconds /= 2;
        bytes /= 2;
    }
}

bool isSilence(const StreamPace &pace, double elapsed, qsizetype arrived) {
    return elapsed - pace.sending(arrived) > kSilenceSeconds;
}

} // namespace boxlink
