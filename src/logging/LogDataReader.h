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
    // The rows stopped at `maxRows` and a row follows: the text holds more rows.
    bool pastLimit = false;
};

// Walks the lines of `text`, the file's bytes as Latin-1 characters (a line's text ends at
// its CR or LF; the next line starts after the LF that follows), until `maxRows` rows are
// read: the limit counts rows, wherever other lines stand among them. A row is "$" followed
// by the log's `fields` values (at least 1, at most the 50 read), each digits with blanks
// around them allowed. Header lines (holding "RPM" or a lower-case "l"), lines that are not
// "$" followed by fields and lines with fewer values or one that is no number are skipped
// (damage, counted in `lines`); so is a last line without its line end. `examined(i)` runs
// after the i-th line; `stored(r)` after row r is written, before its line's `examined`.
LogDataRead readLogDataRows(QByteArrayView text, int maxRows, int fields, LogTable &raw,
                            const std::function<void(int line)> &examined = {},
                            const std::function<void(int row)> &stored = {});

} // namespace logging
