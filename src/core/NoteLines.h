#pragma once
// Note boxes (the main window's transfer log, the log window's stream notes) keep
// their newest lines only, so a long session neither grows them without end nor makes
// each new note cost more than the last.
#include <QString>

namespace core {

// 1,100 lines: a VERIFY of a whole image that matches nowhere notes up to 1,005
// mismatching bytes, and the box keeps all of them with the lines around them.
constexpr int kNoteBoxLines = 1100;

// `box` with `notes` added at its end, cut to its newest `maxLines` lines (the oldest
// go from the top). Lines end with LF (CR LF in the boxes); an unfinished last line
// counts as one.
QString appendedNotes(const QString &box, const QString &notes, int maxLines = kNoteBoxLines);
// `notes` put on top of `box` (newest first), cut to its newest `maxLines` lines (the
// oldest go from the bottom).
QString prependedNotes(const QString &notes, const QString &box, int maxLines = kNoteBoxLines);

} // namespace core
