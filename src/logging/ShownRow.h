#pragma once
// The live display's row: one row of the log becomes the current values and the shown
// row of the live rows, whose listeners draw it.
namespace logging {

// Row `row` (1..6500) becomes `LogState::Current_signal_value` and the shown row; row 0
// shows nothing, and a row outside the tables changes nothing (noted as a failure).
void showLiveRow(int row);

} // namespace logging
