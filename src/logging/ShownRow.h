#pragma once
// The live display's row: one row of the log read into the current values the value
// windows and the map cursors show. The document shows a row through it and tells the
// live rows' "shown row changed".
namespace core {
class ErrorScope;
}

namespace logging {

struct LogState;

// Row `row` (1..6500, checked by the caller) into `LogState::Current_signal_value`; a value
// whose read fails is a failed step of `es` and keeps what it was.
void readShownRow(LogState &log, int row, core::ErrorScope &es);

} // namespace logging
