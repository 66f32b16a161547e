#pragma once
// What the log windows show of the project, held apart from the project: the rows the chart
// shows, the chosen point, the click-data mode, a log shown for comparison, the windows' flags
// and the throttle calibration's step. Only the project document writes the view rows and the
// comparison, each with its event ("view moved", "view changed"). The view rows alone are
// written into the project file's settings (row 7, cells 2 and 3), so moving them counts as a
// change to save; nothing else here does. The stream and the main window's cursors read the
// click-data mode.
#include "core/Installed.h"

namespace logging {

// The chart's view window and the compared log's rows shown beside it. Either may reach past
// the log's rows (and past the tables): what reads them bounds its reads.
struct ViewSpan {
    int StartRow = 0;
    int StopRow = 0;
    int Compare_start_row = 0;
    int Compare_stop_row = 0;
    bool operator==(const ViewSpan &) const = default;
};

struct LogView {
    // Written by the document's operations and the reads it runs (an open, a compare, the
    // stream's rows); the windows ask the document (`ProjectDocument::viewRows`).
    ViewSpan rows;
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
