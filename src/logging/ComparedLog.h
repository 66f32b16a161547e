#pragma once
// A project file opened beside the open one for comparison is read into tables of its
// own: its sensor and channel definitions convert its rows, while the open project's
// settings, units, car cells and sensors stay as they are. Its rows are calculated as the
// open log is shown (its view choices, speed and torque units) and reach the charts
// through the open log's comparison table and view window.
#include <memory>

#include "logging/LogState.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"

namespace logging {

// The tables to read a compared file into: the open project's definitions to begin with
// (a file lacking a block keeps them, as an open does).
std::unique_ptr<LogState> beginComparedLog(const LogState &open);
// The open log's view choices and units over the compared log's, before its rows are
// calculated; its gearing follows the speed unit it is given in.
void takeOpenView(LogState &compared, const LogState &open);
// The compared log's calculated rows into the open log's comparison table, which the charts
// and the export read, and into `view` the rows they were fitted to (`fitted`, which began
// as a copy of it).
void showComparedRows(LogState &open, const LogState &compared, ViewSpan &view, const ViewSpan &fitted);
// A compare ending: the view pulled back inside the open log's `logRows`, which a longer
// compared log stretched it past. Returned is the view the compare showed, for it to come
// back with (`showComparedView`).
ViewRows endComparedView(ViewSpan &view, int logRows);
void showComparedView(ViewSpan &view, ViewRows shown);
// The rows the chart's view may reach: the open log's, or a longer compared log's.
int viewableRows(const LogState &log);

} // namespace logging
