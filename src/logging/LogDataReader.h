#pragma once
// The row lines of a project's "[log_data]" section into the raw log table.
#include <QByteArrayView>
#include <functional>

#include "logging/LogTable.h"

namespace logging {

// Values read back per row line (the line carries one more that is not read).
constexpr int kFileReadChannels = 50;

struct LogDataRead {
    int rows = 0;  // row lines that became rows 1..rows
    int lines = 0; // lines examined, a last one without its line end included
    // The rows stopped at `maxRows` and a row line follows: the text holds more rows.
    bool pastLimit = false;
};

// Walks the lines of `text`, the file's bytes as Latin-1 characters (a line's text ends at
// its CR or LF; the next line starts after the LF that follows), until `maxRows` rows are
// read: the limit counts rows, wherever other lines stand among them. Header lines
// (holding "RPM" or a lower-case "l") and lines that are not "$" followed by fields are
// skipped; a last line without its line end is no row. `examined(i)` runs after the i-th
// line; `stored(r)` after row r is written, before its line's `examined`.
LogDataRead readLogDataRows(QByteArrayView text, int maxRows, LogTable &raw,
                            const std::function<void(int line)> &examined = {},
                            const std::function<void(int row)> &stored = {});

} // namespace logging
