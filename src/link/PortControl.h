#pragma once
// Opening and closing the main window's port, the one road every transfer takes.
namespace boxlink {

// Brings the port to the wanted state (true = open) and tells whether it is in it.
// Opening applies COM_port and Baud_rate and retries at once, up to 100 times.
bool Control_MSComm(bool wantOpen);

// Opens the closed port with COM_port and Baud_rate in one try: no retries, no status
// text; the first failing statement ends it. True when the port is open.
bool openPortWithoutRetries();

} // namespace boxlink
