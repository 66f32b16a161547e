#pragma once
// The main window's write buttons: WRITE (image bytes 0..1010) and LOG WRITE (the
// box's log-configuration memory). `engineConfig` is the engine configuration row the
// box's firmware is checked against when the box is asked for first.
namespace boxlink {

// No engine configuration chosen.
constexpr int kNoEngineConfig = -1;

// WRITE. The outcome is in Box_write_error, the change marks and the status texts.
void Write_bin_command_cmd_Click(int engineConfig);
// LOG WRITE. A fully acknowledged write clears Changed_LogMem_Sensors. Online the stream
// pauses for it (`StreamPause`) and starts again after it.
void Write_Logmem_bin_command_cmd_Click(int engineConfig);

} // namespace boxlink
