#pragma once
// The main window's write buttons: WRITE (image bytes 0..1010) and LOG WRITE (the
// box's log-configuration memory).
namespace boxlink {

// WRITE. The outcome is in Box_write_error, the change marks and the status texts.
void Write_bin_command_cmd_Click();
// LOG WRITE. A fully acknowledged write clears Changed_LogMem_Sensors.
void Write_Logmem_bin_command_cmd_Click();

} // namespace boxlink
