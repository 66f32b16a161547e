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

// The block of the gaps in rows 1..rows, each line ended by CR LF; empty when there is
// none, so a file without gaps stays as it always was.
QString gapNotesBlock(const std::vector<logging::StreamGap> &gaps, int rows);
// The gaps a file's block notes, in rows 1..rows; a line that does not read as a gap is
// passed over.
std::vector<logging::StreamGap> readGapNotes(QByteArrayView text, int rows);

} // namespace project
