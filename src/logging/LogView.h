#pragma once
// What the log windows show of the project, held apart from the project: the chosen point,
// the click-data mode, a log shown for comparison, the windows' flags and the throttle
// calibration's step. None of it is written into a project file or counts as a change to
// save; only the comparison, which the project document begins and ends, tells the project
// notice ("view changed"). The stream and the main window's cursors read the click-data mode.
#include "core/Installed.h"

namespace logging {

struct LogView {
    // "Click data" chosen: a clicked chart point, not the newest row, drives the live display.
    bool Click_data_mode = false;
    // A second log is shown beside the open one for comparison (the document's compared log):
    // written by the document's operations and opens only.
    bool Compare_mode = false;
    // The log row of the chart point last selected.
    int Selected_log_row = 0;
    // The log-setup window is open with the log window (its close then only hides it).
    bool Log_window_open = false;
    // Set by the log window's start: the default settings file may be replaced.
    bool Default_file_allowed = false;
    // The sensor editor's throttle calibration: 3 while it saves its result as the
    // default settings (no question then).
    int TPS_calibrating = 0;
    // The log windows' controls take edits: a change of one is the user's. Down until the log
    // window's load and while code fills them, as their handlers run for a fill as well.
    bool Log_controls_ready = false;
    // The fills of the log windows' controls under way, one inside another included.
    int Controls_fills = 0;
};

inline LogView &logView() {
    return core::Installed<LogView>::get();
}

} // namespace logging
