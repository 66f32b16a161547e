#pragma once

namespace boxlink {

// The receive event of the main window's port: while the live stream owns the port and
// is not cutting its input into rows, takes the buffered input (more than 90 characters)
// into Log_receive_buffer. The first chunk of a connection is cut at its first "PS";
// during a resynchronisation a chunk is dropped until fresh data was flagged, then taken
// from after its last line feed. A port whose device went away tells the log window
// (StreamState::portLost); other events are left alone (the port notes its failures in
// the debug log).
void MSComm1_OnComm();

} // namespace boxlink
