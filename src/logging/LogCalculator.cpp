#include "logging/LogCalculator.h"

#include <algorithm>
#include <optional>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/LogDataReader.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"
#include "logging/PowerCalculation.h"
#include "logging/RowConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SmoothingFilters.h"

namespace logging {
namespace {

constexpr int kMaxRows = kLogTableRows - 1;
constexpr int kReadBlockRows = 32;

RowConversion currentRowConversion(const LogState &log, const CalcConditions &c) {
    const LogSession &s = log.session;
    return resolveRowConversion(log, static_cast<const SignalChannels &>(log), s.Log_channel_count, s.power,
                                c.liveRows, c.semiSequential);
}

// The gain of the sensor of the duty channel; 0 when it names no sensor definition.
double dutyGain(const LogState &log) {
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

} // namespace

LogCalculator::LogCalculator(LogState &log, CalcConditions conditions, CalcHooks hooks)
    : log_(log), conditions_(conditions), hooks_(std::move(hooks)) {}

LogTable &LogCalculator::target() {
    return conditions_.compareLog ? log_.session.LogCompareArray : log_.session.LogArray;
}

void LogCalculator::progress(int value) {
    if (hooks_.progress) hooks_.progress(value);
}

void LogCalculator::rowCountsChanged() {
    if (hooks_.rowCountsChanged) hooks_.rowCountsChanged();
}

int LogCalculator::calculatedRows() const {
    const int rows = std::clamp(log_.session.Log_rows, 0, kMaxRows);
    if (conditions_.compareLog && log_.session.Compare_data_rows >= 0)
        return std::min(log_.session.Compare_data_rows, rows);
    return rows;
}

void LogCalculator::readLogData() {
    core::ErrorScope es("");
    LogSession &s = log_.session;
    es.step([&] { calculateRow(0); });
    // Rows 1..converted are converted already; -1 when the read did not finish.
    int converted = -1;
    es.step([&] {
        // The lines of the text (of a compare log's own, the view may be longer), for the bar.
        const int held =
            conditions_.compareLog && s.Compare_data_rows >= 0 ? s.Compare_data_rows : s.Log_rows;
        const int lines = std::max(held, 1);
        // Outside a comparison the rows are converted a block at a time as they are
        // read, while their raw cells are still in the cache.
        std::optional<RowConversion> rc;
        if (!conditions_.compareLog) rc = currentRowConversion(log_, conditions_);
        int done = 0;
        auto convertTo = [&](int row) {
            convertRows(*rc, s.LogRawArray, s.LogArray, done + 1, row);
            done = row;
        };
        std::function<void(int)> stored;
        if (rc)
            stored = [&](int row) {
                if (row - done == kReadBlockRows) convertTo(row);
            };
        const LogDataRead read = readLogDataRows(
            s.Log_data_text.view(), kMaxRows, s.Log_channel_count, s.LogRawArray,
            [&](int i) { progress(60 + 20 * std::min(i, lines) / lines); }, stored);
        if (rc) convertTo(read.rows);
        s.Distorted_row_count = read.lines - read.rows;
        s.rowsPastLimit = read.pastLimit;
        s.Log_rows = read.rows;
        s.Compare_data_rows = conditions_.compareLog ? read.rows : -1;
        if (rc) converted = read.rows;
    });
    es.step([&] { rowCountsChanged(); });
    if (conditions_.compareLog) es.step([&] { adjustCompareRange(); });
    es.step([&] { recalculate(converted); });
    es.step([&] { writeLengthText(log_); });
}

void LogCalculator::recalculate() {
    recalculate(-1);
}

void LogCalculator::recalculate(int converted) {
    core::ErrorScope es("");
    LogSession &s = log_.session;
    LogTable &t = target();
    s.Log_rows = std::clamp(s.Log_rows, 0, kMaxRows);
    es.step([&] {
        const int rows = calculatedRows();
        const bool convert = rows != converted;
        const RowConversion rc = convert ? currentRowConversion(log_, conditions_) : RowConversion{};
        constexpr int kStep = 256;
        for (int first = 1; first <= rows; first += kStep) {
            const int last = std::min(rows, first + kStep - 1);
            if (convert) convertRows(rc, s.LogRawArray, t, first, last);
            for (int r = first; r <= last; ++r)
                progress(80 + 15 * r / rows);
        }
    });
    if (conditions_.compareLog) {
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
    es.step([&] { calculatePower(); });
    es.step([&] { writeLengthText(log_); });
    es.step([&] { rowCountsChanged(); });
}

void LogCalculator::clearTable(LogTable &t) {
    t.clearToRowNumbers();
}

void LogCalculator::calculateRow(int row) {
    core::ErrorScope es("Calculate log signals\r\n");
    LogSession &s = log_.session;
    if (row == 0) {
        es.step([&] { writeChannelNames(log_.Log_Row_Def, target(), s.Log_channel_count); });
        es.step([&] { loadPowerParameters(); });
        return;
    }
    if (row < 1 || row > kMaxRows) {
        es.record(core::kSubscriptOutOfRange);
        return;
    }
    es.step([&] {
        // A live row is narrower than a file row: what an earlier log left beyond
        // it must neither show nor be saved with this log.
        if (conditions_.liveRows) {
            s.clearRawRowFrom(row, s.Log_channel_count);
            emptyColumnsFrom(target(), row, s.Log_channel_count + 1);
        }
        convertRow(currentRowConversion(log_, conditions_), s.LogRawArray, target(), row);
    });
}

void LogCalculator::loadPowerParameters() {
    const CarData in = conditions_.carData ? conditions_.carData->carData() : CarData{};
    readPowerParameters(in, log_.session.power);
}

void LogCalculator::calculatePower() {
    core::ErrorScope es("");
    es.step([&] { loadPowerParameters(); });
    es.step([&] {
        PowerPass pass;
        pass.power = log_.session.power;
        pass.columns = log_;
        pass.dutyGain = dutyGain(log_);
        pass.compareLog = conditions_.compareLog;
        pass.semiSequential = conditions_.semiSequential;
        calculatePowerData(pass, target(), calculatedRows());
    });
}

void LogCalculator::filterTrailing(int n, int input, int output) {
    core::ErrorScope es("");
    es.step([&] { smoothTrailing(target(), calculatedRows(), std::max(n, 0), input, output); });
}

void LogCalculator::filterCentred(int n, int input, int output) {
    core::ErrorScope es("RPM2 Filter3");
    const int decimals = conditions_.compareLog ? 2 : 3;
    es.step([&] { smoothCentred(target(), calculatedRows(), std::max(n, 0), input, output, decimals); });
}

void LogCalculator::writeLengthText(LogState &log) {
    const int rows = log.session.Log_rows;
    // A log without rows is as long as a log of one.
    const double seconds = rows > 1 ? (rows - 1) * 0.05 : 0.0;
    log.Log_Settings_Tab[3][2] = core::formatNumber(seconds, "0.00") + " s";
}

void LogCalculator::adjustCompareRange() {
    if (!conditions_.compareView) return;
    LogSession &s = log_.session;
    ViewSpan &view = *conditions_.compareView;
    view.Compare_start_row = compareStartRow(view.StartRow);
    if (s.Log_rows > view.StopRow) {
        view.StopRow = s.Log_rows;
        view.Compare_stop_row = s.Log_rows;
    } else {
        // The view may hold a capture chart's sample range, far beyond the table.
        view.Compare_stop_row = std::min(view.StopRow, kMaxRows);
        s.Log_rows = view.Compare_stop_row;
    }
}

} // namespace logging
