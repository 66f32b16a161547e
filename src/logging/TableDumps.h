#pragma once
// The developer window's texts of the shared tables: a header line, then a line per
// entry with its cells, each followed by TAB. Pure: the caller passes the tables.
#include <QString>
#include <array>

#include "logging/LogState.h"

namespace logging {

// The sensor definition each analog mapping uses: one value a line, no TAB.
QString anSelDump(const LogState &s);
// Channels 0..128, attributes 0..10.
QString rowDefDump(const LogState &s);
// Sensors 0..150, properties 0..36.
QString sensorDefDump(const LogState &s);
// Rows 0..22, cells 0..10.
QString logSettingsDump(const LogState &s);
// Entries 0..50, fields 0..25, and one more empty line.
QString engineConfigDump(const std::array<std::array<QString, 26>, 51> &table);
// LogArray and then LogRawArray, rows 0..Log_rows (row 0: the channel names), channels
// 0..47; an empty cell shows nothing.
QString logArraysDump(const LogSession &session);

} // namespace logging
