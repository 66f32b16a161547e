#pragma once
// Names the log window generates for project files.
#include <QDateTime>
#include <QString>

namespace logging {

// A new project: prefix_date_time.vpj, date "/" as "-", time ":" as ".", made valid
// (core::checkFileName).
QString newProjectFileName(const QString &prefix, const QString &dateText, const QString &timeText);
// The same at `at`: the system's short date and the time as "HH:mm:ss".
QString newProjectFileName(const QString &prefix, const QDateTime &at);

// The automatic save of a recording: unit_date_time_NNN.vpj (NNN the part, at least
// three digits). The unit name comes from the box: ":" becomes "-" and so does every
// other character a file name cannot hold, so the name never leaves its folder;
// the date's ":" and "/" become "-", the time's ":" ".".
QString autoSaveFileName(const QString &unit, const QString &dateText, const QString &timeText, int part);

// The name a dialog proposes after the project's: a connection's project holds "..." where
// its parts' numbers go (unit_date....vpj), which no file should keep; the dots go.
QString proposedProjectName(const QString &projectName);

// The name a chart export proposes: the project's name as `proposedProjectName` has it,
// less its last four characters (its ".vpj"), "_vbl" and ".bmp" (the dialog's first
// filter); "/", "\" and ":" become "-", so the name stays in the dialog's folder.
QString chartExportName(const QString &projectName);

} // namespace logging
