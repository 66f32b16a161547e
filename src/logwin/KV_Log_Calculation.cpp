// The log window's calculation: file rows into the raw table, the whole-log
// recalculation, the row conversion entry point, the power pass and the filters.
#include <algorithm>

#include "core/Context.h"
#include "link/LinkState.h"
#include "logging/LogState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logwin/KV_Log.h"
#include "logging/LogDataReader.h"
#include "logging/PowerCalculation.h"
#include "logging/RowConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SmoothingFilters.h"

namespace logging {
namespace {

constexpr int kMaxRows = kLogTableRows - 1;

LogSession &session() {
    return logging::state().session;
}

LogTable &targetTable() {
    auto &log = logging::state();
    return log.Compare_mode ? log.session.LogCompareArray : log.session.LogArray;
}

bool semiSequential() {
    return core::state().Sequential_fuel == 0;
}

RowConversion currentRowConversion() {
    const auto &log = logging::state();
    const LogSession &s = log.session;
    return resolveRowConversion(log, static_cast<const SignalChannels &>(log), s.Log_channel_count, s.power,
                                boxlink::state().Logging_busy, semiSequential());
}

// The gain of the sensor of the duty channel; 0 when it names no sensor definition.
double dutyGain() {
    const auto &log = logging::state();
    const int channel = log.Signal_channel_Duty - 1;
    if (channel < 0 || channel >= kLogChannels) return 0;
    const std::optional<int> sensor = sensorNumberOf(log.Log_Row_Def[size_t(channel)][3]);
    if (!sensor || *sensor < 0 || *sensor >= kSensorDefs) return 0;
    return core::Comma_val(log.Log_Sens_Def_Tab[size_t(*sensor)][kPropGain]);
}

// Empties row `row` of `t` from column `first` on (a row outside the table is left alone).
void emptyColumnsFrom(LogTable &t, int row, int first) {
    if (row < 0 || row >= kLogTableRows) return;
    double *cells = t.row(row);
    std::fill(cells + std::clamp(first, 1, kLogTableColumns), cells + kLogTableColumns, kEmptyCell);
}

void clearTable(LogTable &t) {
    for (int r = 0; r < kLogTableRows; ++r) {
        double *cells = t.row(r);
        cells[0] = r;
        std::fill(cells + 1, cells + kLogTableColumns, 0.0);
    }
    for (auto &name : t.names)
        name.clear();
}

} // namespace

void KV_Log::reportProgress(int value) {
    if (value == lastProgress_) return;
    lastProgress_ = value;
    if (progressHook) progressHook(value);
}

int KV_Log::calculatedRows() const {
    const auto &log = logging::state();
    const int rows = std::clamp(log.session.Log_rows, 0, kMaxRows);
    if (log.Compare_mode && log.session.Compare_data_rows >= 0)
        return std::min(log.session.Compare_data_rows, rows);
    return rows;
}

void KV_Log::KV_Log_Data_Read() {
    core::ErrorScope es("");
    auto &log = logging::state();
    LogSession &s = log.session;
    es.step([&] { Calculate_Data(0); });
    es.step([&] {
        const int lines = std::clamp(s.Log_rows, 0, kMaxRows);
        const LogDataRead read = readLogDataRows(s.Log_data_text, lines, s.LogRawArray,
                                                 [&](int i) { reportProgress(60 + 20 * i / lines); });
        s.Distorted_row_count = lines - read.rows;
        s.Log_rows = read.rows;
        s.Compare_data_rows = log.Compare_mode ? read.rows : -1;
    });
    es.step([&] { showRowCounts(); });
    if (log.Compare_mode) es.step([&] { adjustCompareRange(); });
    es.step([&] { KV_Show_LogArray_Data(); });
    es.step([&] { writeLengthText(); });
}

void KV_Log::KV_Show_LogArray_Data() {
    core::ErrorScope es("");
    auto &log = logging::state();
    LogSession &s = log.session;
    LogTable &t = targetTable();
    s.Log_rows = std::clamp(s.Log_rows, 0, kMaxRows);
    es.step([&] {
        const RowConversion rc = currentRowConversion();
        const int rows = calculatedRows();
        for (int r = 1; r <= rows; ++r) {
            convertRow(rc, s.LogRawArray, t, r);
            reportProgress(80 + 15 * r / rows);
        }
    });
    if (log.Compare_mode) {
        es.step([&] { adjustCompareRange(); });
        // The comparison log ends before the view does: nothing of the first log
        // (still in the raw rows there) may show as its values.
        es.step([&] {
            for (int r = calculatedRows() + 1; r <= s.Log_rows; ++r) {
                double *cells = t.row(r);
                cells[0] = (r - 1) * 0.05;
                std::fill(cells + 1, cells + kLogTableColumns, kEmptyCell);
            }
        });
    }
    es.step([&] { Calculate_Power_Data(); });
    es.step([&] { writeLengthText(); });
    es.step([&] { showRowCounts(); });
}

void KV_Log::Clear_Data_Arrays() {
    core::ErrorScope es("Clear data arrays");
    es.step([&] { clearTable(session().LogArray); });
}

void KV_Log::Clear_Compare_Data_Arrays() {
    core::ErrorScope es("Clear Compare Data Arrays");
    es.step([&] { clearTable(session().LogCompareArray); });
}

void KV_Log::Calculate_Data(int row) {
    core::ErrorScope es("Calculate log signals\r\n");
    LogSession &s = session();
    if (row == 0) {
        es.step([&] { writeChannelNames(logging::state().Log_Row_Def, targetTable(), s.Log_channel_count); });
        es.step([&] { Get_power_parameters(); });
        return;
    }
    if (row < 1 || row > kMaxRows) {
        es.record(core::kSubscriptOutOfRange);
        return;
    }
    es.step([&] {
        // A live row is narrower than a file row: what an earlier log left beyond
        // it must neither show nor be saved with this log.
        if (boxlink::state().Logging_busy) {
            s.clearRawRowFrom(row, s.Log_channel_count);
            emptyColumnsFrom(targetTable(), row, s.Log_channel_count + 1);
        }
        convertRow(currentRowConversion(), s.LogRawArray, targetTable(), row);
    });
}

void KV_Log::Get_power_parameters() {
    const CarData in = carDataSource ? carDataSource->carData() : CarData{};
    readPowerParameters(in, session().power);
}

void KV_Log::Calculate_Power_Data() {
    core::ErrorScope es("");
    es.step([&] { Get_power_parameters(); });
    es.step([&] {
        const LogSession &s = session();
        PowerPass pass;
        pass.power = s.power;
        pass.columns = logging::state();
        pass.dutyGain = dutyGain();
        pass.compareLog = logging::state().Compare_mode;
        pass.semiSequential = semiSequential();
        calculatePowerData(pass, targetTable(), calculatedRows());
    });
}

void KV_Log::RPM2_Filter4(int n, int input, int output) {
    core::ErrorScope es("");
    es.step([&] { smoothTrailing(targetTable(), calculatedRows(), std::max(n, 0), input, output); });
}

void KV_Log::RPM2_Filter3(int n, int input, int output) {
    core::ErrorScope es("RPM2 Filter3");
    const int decimals = logging::state().Compare_mode ? 2 : 3;
    es.step([&] { smoothCentred(targetTable(), calculatedRows(), std::max(n, 0), input, output, decimals); });
}

void KV_Log::showRowCounts() {
    const LogSession &s = session();
    if (s.Distorted_row_count != 0 || s.Special_row_count != 0) {
        Text4.setText(QString::number(s.Distorted_row_count) + " log rows with distortion. \r\n" +
                      QString::number(s.Special_row_count) + " log rows with special engine data");
        Text4.setVisible(true);
    } else {
        Text4.setVisible(false);
    }
}

void KV_Log::writeLengthText() {
    const int rows = session().Log_rows;
    // A log without rows is as long as a log of one.
    const double seconds = rows > 1 ? (rows - 1) * 0.05 : 0.0;
    logging::state().Log_Settings_Tab[3][2] = core::formatNumber(seconds, "0.00") + " s";
}

void KV_Log::adjustCompareRange() {
    LogSession &s = session();
    s.Compare_start_row = 1;
    if (s.Log_rows > s.StopRow) {
        s.StopRow = s.Log_rows;
        s.Compare_stop_row = s.Log_rows;
    } else {
        // The view may hold a capture chart's sample range, far beyond the table.
        s.Compare_stop_row = std::min(s.StopRow, kMaxRows);
        s.Log_rows = s.Compare_stop_row;
    }
}

} // namespace logging
