#include "logging/ComparedLog.h"

#include <algorithm>

#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/ViewChoices.h"

namespace logging {
namespace {

constexpr size_t kGearingRow = 8, kSpeedUnitRow = 9, kTorqueUnitRow = 11, kUnitCell = 2;

void takeViewWindow(LogSession &to, const LogSession &from) {
    to.StartRow = from.StartRow;
    to.StopRow = from.StopRow;
    to.Compare_start_row = from.Compare_start_row;
    to.Compare_stop_row = from.Compare_stop_row;
}

} // namespace

std::unique_ptr<LogState> beginComparedLog(const LogState &open) {
    auto compared = std::make_unique<LogState>();
    static_cast<SignalChannels &>(*compared) = open;
    compared->Log_Sens_Def_Tab = open.Log_Sens_Def_Tab;
    compared->Sensor_count = open.Sensor_count;
    compared->Log_Row_Def = open.Log_Row_Def;
    compared->Log_Settings_Tab = open.Log_Settings_Tab;
    compared->an_sel = open.an_sel;
    compared->Log_start_command = open.Log_start_command;
    compared->Compare_mode = true;
    // As the comparison table is before a compare: a channel no sensor converts shows 0.
    compared->session.LogCompareArray.clearToRowNumbers();
    takeViewWindow(compared->session, open.session);
    return compared;
}

void takeOpenView(LogState &compared, const LogState &open) {
    restoreViewChoices(compared, keptViewChoices(open));
    auto &tab = compared.Log_Settings_Tab;
    const std::optional<int> from = carUnitOption(CarUnit::Speed, tab[kSpeedUnitRow][kUnitCell]);
    const std::optional<int> to =
        carUnitOption(CarUnit::Speed, open.Log_Settings_Tab[kSpeedUnitRow][kUnitCell]);
    if (from && to && *from != *to)
        for (size_t g = 1; g <= 6; ++g)
            tab[kGearingRow][g + 1] =
                core::plainNumber(speedFactor(*from, *to) * core::Comma_val(tab[kGearingRow][g + 1]));
    // A weight stays in its own unit: only the power calculated from it is shown.
    for (size_t row : {kSpeedUnitRow, kTorqueUnitRow})
        tab[row][kUnitCell] = open.Log_Settings_Tab[row][kUnitCell];
    takeViewWindow(compared.session, open.session);
}

void showComparedRows(LogState &open, const LogState &compared) {
    LogSession &to = open.session;
    const LogSession &from = compared.session;
    to.LogCompareArray = from.LogCompareArray;
    to.Compare_data_rows = from.Compare_data_rows;
    to.StopRow = from.StopRow;
    to.Compare_start_row = from.Compare_start_row;
    to.Compare_stop_row = from.Compare_stop_row;
}

ViewRows endComparedView(LogSession &open) {
    const ViewRows shown{open.StartRow, open.StopRow};
    const ViewRows inside = viewInsideRows(shown, open.Log_rows);
    open.StartRow = inside.start;
    open.StopRow = inside.stop;
    return shown;
}

void showComparedView(LogSession &open, ViewRows shown) {
    open.StartRow = shown.start;
    open.StopRow = shown.stop;
}

int viewableRows(const LogState &log) {
    const LogSession &s = log.session;
    if (!log.Compare_mode || s.Compare_data_rows < 0) return s.Log_rows;
    return std::max(s.Log_rows, s.Compare_data_rows);
}

} // namespace logging
