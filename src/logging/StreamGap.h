#pragma once
// A break in a recorded stream. The rows either side of it are joined on the log's time
// axis (no row is made up for the time lost), so the break is kept apart: the first row
// after it, the time of day it began and how long no frame came.
#include <QTime>

namespace logging {

struct StreamGap {
    int row = 0;
    QTime at;
    double seconds = 0;
    bool operator==(const StreamGap &) const = default;
};

} // namespace logging
