#pragma once
// A project file opened beside the open one for comparison is read into tables of its
// own: its sensor and channel definitions convert its rows, while the open project's
// settings, units, car cells and sensors stay as they are. Its rows are calculated as the
// open log is shown (its view choices, speed and torque units) and reach the charts
// through the open log's comparison table and view window.
#include <memory>

#include "logging/LogState.h"
#include "logging/LogTableRules.h"

namespace logging {

// The tables to read a compared file into: the open project's definitions to begin with
// (a file lacking a block keeps them, as an open does), and its view window.
std::unique_ptr<LogState> beginComparedLog(const LogState &open);
// The open log's view choices, units and view window over the compared log's, before its
// rows are calculated; its gearing follows the speed unit it is given in.
void takeOpenView(LogState &compared, const LogState &open);
// The compared log's calculated rows and view window into the open log's comparison
// table, which the charts and the export read.
void showComparedRows(LogState &open, const LogState &compared);
// A compare ending: the open log's view pulled back inside its own rows, which a longer
// compared log stretched it past. Returned is the view the compare showed, for it to come
// back with (`showComparedView`).
ViewRows endComparedView(LogSession &open);
void showComparedView(LogSession &open, ViewRows shown);
// The rows the chart's view may reach: the open log's, or a longer compared log's.
int viewableRows(const LogState &log);

} // namespace logging
