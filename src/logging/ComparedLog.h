#pragma once
// A project file opened beside the open one for comparison is read into tables of its
// own: its sensor and channel definitions convert its rows, while the open project's
// settings, units, car cells and sensors stay as they are. Its rows are calculated as the
// open log is shown (its view choices, speed and torque units) and reach the charts
// through the open log's comparison table and view window.
#include <memory>

#include "logging/LogState.h"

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
// The rows the chart's view may reach: the open log's, or a longer compared log's.
int viewableRows(const LogState &log);

} // namespace logging
