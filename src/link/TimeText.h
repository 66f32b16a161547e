#pragma once
// The time of day that status texts and the transfer log carry.
#include <QString>
#include <QTime>

namespace boxlink {

// The clock's time of day in the system's time format, with seconds and without a zone.
QString timeOfDay();
// `time` in the same format.
QString timeOfDay(const QTime &time);

} // namespace boxlink
