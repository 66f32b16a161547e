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

// The connection's stream, once it flowed, broke now / took data now (on the program's clock).
void markStreamBreak();
void markStreamData();

} // namespace boxlink
