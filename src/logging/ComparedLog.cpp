/*
 * Prepares a second set of log tables for a comparison and moves its results into the open log.
 * beginComparedLog copies the definitions, takeOpenView then overlays the view choices and units
 * before the rows are calculated, and showComparedRows copies the calculated rows across.
 * endComparedView and showComparedView work as a pair around one saved view, the first returning
 * the rows that the second puts back.
 */
#include "logging/ComparedLog.h"

#include <algorithm>

#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogView.h"
#include "logging/ViewChoices.h"

namespace logging {
namespace {

constexpr size_t kGearingRow = 8, kSpeedUnitRow = 9, kTorqueUnitRow = 11, kUnitCell = 2;

} // namespace

std::unique_ptr<LogState> beginComparedLog(const LogState &open) {
    auto compared = std::make_unique<LogState>();
    // The cast limits this assignment to the SignalChannels part of the state, so the session with
    // its rows is not copied along.
    static_cast<SignalChannels &>(*compared) = open;
    compared->Log_Sens_Def_Tab = open.Log_Sens_Def_Tab;
    compared->Sensor_count = open.Sensor_count;
    compared->Log_Row_Def = open.Log_Row_Def;
    compared->Log_Settings_Tab = open.Log_Settings_Tab;
    compared->an_sel = open.an_sel;
    compared->Log_start_command = open.Log_start_command;
    // As the comparison table is before a compare: a channel no sensor converts shows 0.
    compared->session.LogCompareArray.clearToRowNumbers();
    return compared;
}

void takeOpenView(LogState &compared, const LogState &open) {
    restoreViewChoices(compared, keptViewChoices(open));
    auto &tab = compared.Log_Settings_Tab;
    // The old unit has to be read before the loop at the end overwrites its cell, or the gearing
    // could not be converted.
    const std::optional<int> from = carUnitOption(CarUnit::Speed, tab[kSpeedUnitRow][kUnitCell]);
    const std::optional<int> to =
        carUnitOption(CarUnit::Speed, open.Log_Settings_Tab[kSpeedUnitRow][kUnitCell]);
    // Cells 2 to 7 of the gearing row hold the six values. If either unit is not recognised, or
    // both are the same, they stay as they are.
    if (from && to && *from != *to)
        for (size_t g = 1; g <= 6; ++g)
            tab[kGearingRow][g + 1] =
                core::plainNumber(speedFactor(*from, *to) * core::Comma_val(tab[kGearingRow][g + 1]));
    // A weight stays in its own unit: only the power calculated from it is shown.
    for (size_t row : {kSpeedUnitRow, kTorqueUnitRow})
        tab[row][kUnitCell] = open.Log_Settings_Tab[row][kUnitCell];
}

void showComparedRows(LogState &open, const LogState &compared, ViewSpan &view, const ViewSpan &fitted) {
    LogSession &to = open.session;
    const LogSession &from = compared.session;
    to.LogCompareArray = from.LogCompareArray;
    to.Compare_data_rows = from.Compare_data_rows;
    // The first row shown stays the user's.
    view.StopRow = fitted.StopRow;
    view.Compare_start_row = fitted.Compare_start_row;
    view.Compare_stop_row = fitted.Compare_stop_row;
}

ViewRows endComparedView(ViewSpan &view, int logRows) {
    // Saved before the view is changed, because this is what the caller gets back.
    const ViewRows shown{view.StartRow, view.StopRow};
    const ViewRows inside = viewInsideRows(shown, logRows);
    view.StartRow = inside.start;
    view.StopRow = inside.stop;
    return shown;
}

void showComparedView(ViewSpan &view, ViewRows shown) {
    view.StartRow = shown.start;
    view.StopRow = shown.stop;
}

int viewableRows(const LogState &log) {
    const LogSession &s = log.session;
    // A negative compared row count is treated like no comparison. With 3000 open rows and 4200
    // compared rows the result is 4200.
    if (!logView().Compare_mode || s.Compare_data_rows < 0) return s.Log_rows;
    return std::max(s.Log_rows, s.Compare_data_rows);
}

} // namespace logging
