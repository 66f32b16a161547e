#pragma once
// A recording's gaps as notes of its project file: a block of its own before the rows,
// where a file cut inside its rows keeps it (files of before have it after the last
// section, and are read alike), one line per gap (its row, the time of day it began, its
// seconds). Readers that do not know the block pass over it, as they pass over any text
// between blocks.
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "core/SectionMarkers.h"
#include "logging/StreamGap.h"

namespace project {

inline const core::SectionMarkers kGapNotesSection{QStringLiteral("[log_gaps]"),
                                                   QStringLiteral("[end log_gaps]")};

// The longest gap a note may state: its time is a time of day, so a longer one could not
// be told from the next day's.
constexpr double kLongestGapSeconds = 24 * 60 * 60;

// The block of the gaps in rows 1..rows, each line ended by CR LF; empty when there is
// none, so a file without gaps stays as it always was. Only gaps a reader takes back are
// written.
QString gapNotesBlock(const std::vector<logging::StreamGap> &gaps, int rows);

struct GapNotesRead {
    // The notes of rows 1..rows, in row order.
    std::vector<logging::StreamGap> gaps;
    // Notes that cannot be right, left out: a gap line that does not read as a gap, at no
    // row, of seconds not finite, not positive or longer than a day, or a note repeated.
    int damaged = 0;
    // Sound notes of rows past `rows`, left out.
    int pastRows = 0;
};
// The gaps a file's block notes. Lines of other keys are passed over, as every reader
// passes over what it does not know.
GapNotesRead readGapNotes(QByteArrayView text, int rows);

} // namespace project
