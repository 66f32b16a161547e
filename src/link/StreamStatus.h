#pragma once
// The main status box's word on the live stream while online: silent since when, data
// again after how long a silence; none of it stays once the connection ends.

#include <QString>
#include <QTime>

namespace boxlink {

// The two texts, short enough for the status box.
QString streamSilentText(const QTime &since);
QString streamBackText(double seconds);

// The box fell silent (a silent watchdog step): said once per silence.
void showStreamSilent();
// Data came again after `seconds` of silence; said where the silence was.
void showStreamBack(double seconds);
// A port error of the stream's watchdog was shown.
void noteStreamStatusShown();
// Offline: a stream text still in the status box goes.
void clearStreamStatus();

} // namespace boxlink
