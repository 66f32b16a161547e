#pragma once
// The project file ("vpj") as text: six sections between marker lines, CR LF line
// ends, one byte per character. This is the plain layout; the log window decides
// what goes in and where the pieces come from.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/SectionMarkers.h"
#include "platform/Platform.h"

namespace core {

// A block with no lines: the markers only, each line ended by CR LF.
QString emptyBlock(const SectionMarkers &markers);

// Raw channels 0..50 of every row line.
constexpr int kFileRowChannels = 51;
// Characters of a row line before its CR LF: "$" and 51 fields of five digits and a space.
constexpr int kFileRowLength = 1 + kFileRowChannels * 6;
// Rows a project holds at most.
constexpr int kMaxFileRows = 6500;

// The raw values of one log row (channels 0..50); a negative value is an empty cell.
using RowSource = std::function<const int32_t *(int row)>;

// One row line without its CR LF: "$", then each value with at least five digits
// (leading zeros) and a space. Empty cells are written as "00000".
void appendRowLine(QByteArray &out, const int32_t *values);

// The blocks the log setup built, each ending in CR LF as stored in memory.
struct ProjectBlocks {
    QString rowDef;
    QString sensDef;
    QString readable;
    QString settings;
    QString dataset;
    // Notes on the rows (the normal form only), written before them: a file cut inside its
    // rows keeps them. Nothing when empty.
    QString rowNotes = {};
};

// The whole file. Each block is followed by one more CR LF (an empty line); the
// settings-only form has the channel, sensor, readable and dataset blocks only; the
// normal form carries the row notes and then the log rows 1..rows between "[log_data]"
// and "[end log_data]".
QByteArray buildProjectFile(const ProjectBlocks &blocks, bool settingsOnly, int rows, const RowSource &row);

// Writes `bytes` to `path` through a temporary file beside it that replaces the old
// file only once it is complete: a failed save leaves any earlier file as it was.
// False on any failure (`error` then says why).
bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same, telling a full disk from the other failures; through the run's save seam.
platform::SaveResult saveFileReplacing(const QString &path, const QByteArray &bytes,
                                       QString *error = nullptr);
// What a project or capture save that failed tells the user: a full disk, or else write protection.
QString saveFailureText(platform::SaveResult result);

} // namespace core
