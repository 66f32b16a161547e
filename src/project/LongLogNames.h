#pragma once
// Names of the project files of an online connection and of a recording that goes on
// in numbered files.
#include <QString>
#include <functional>

namespace project {

// At the connection's start: unit_date....vpj (the dots stand where a part number
// goes), the date's ":" as ".".
QString onlineFileName(const QString &unit, const QString &dateText);
// At REC before any numbered part: unit_date_time.vpj, the time's ":" as ".".
QString recordingFileName(const QString &unit, const QString &dateText, const QString &timeText);
// The next part of a recording: `current` without its part number and ".vpj" (its last
// seven characters), then `part` in three digits and ".vpj".
QString continuationFileName(const QString &current, int part);
// `name`, or where `taken` says a file holds it, the first of name-2, name-3, ... that
// none holds, the mark before the part number so that the next parts follow it.
QString freePartName(const QString &name, const std::function<bool(const QString &)> &taken);

} // namespace project
