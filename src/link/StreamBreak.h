#pragma once
// A break in the live stream (the box silent or gone, the stream stopped or restarted, a
// request that took the port's input) until the next recorded row closes it as a gap of
// the log. Times are monotonic seconds.
#include <QTime>
#include <optional>

#include "logging/StreamGap.h"

namespace boxlink {

struct StreamBreak {
    bool pending = false;
    // The last data before the break, and its time of day.
    double from = 0;
    QTime at;
    // The first data after it; negative while none came.
    double back = -1;
    // Bytes collected but not read yet when it began: their rows come before it.
    qsizetype collectedBefore = 0;
};

// The stream broke at `now` (`timeOfDay` its time of day); the last data came at
// `lastData` (negative: none). A break already open keeps its start; data that came back
// in between did not end it.
void noteBreak(StreamBreak &b, double lastData, double now, const QTime &timeOfDay);
// Data arrived at `now`.
void noteData(StreamBreak &b, double now);
// A recorded row `row` decoded at `now`: the gap an open break leaves before it. The
// break is over either way.
std::optional<logging::StreamGap> closeBreak(StreamBreak &b, int row, double now);

// The longest time between two frames that is no silence of the box. A busy PC reads its
// port late by a few tenths of a second at most, and what it then finds is discounted at
// the stream's own pace; every silence of a second or more is well over it.
inline constexpr double kSilenceSeconds = 0.75;

// The stream's own pace: seconds and bytes of recent input without a silence.
struct StreamPace {
    double seconds = 0;
    double bytes = 0;
    // The seconds `arrived` bytes took the box to send (0 before any pace is known).
    double sending(qsizetype arrived) const { return bytes > 0 ? double(arrived) * seconds / bytes : 0; }
    void add(double elapsed, qsizetype arrived);
};

// `arrived` bytes came `elapsed` seconds after the input before them: whether the box was
// silent in between (what they took to send is not silence).
bool isSilence(const StreamPace &pace, double elapsed, qsizetype arrived);

} // namespace boxlink
