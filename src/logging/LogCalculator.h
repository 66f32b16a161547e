#pragma once
// The log calculation over the log state: file rows into the raw table, the whole-log
// recalculation, the conversion of one row, the power pass and the smoothing filters.
// The calculated values of a log opened for comparison go to its LogCompareArray, the
// others to LogArray.
#include <functional>

#include "logging/CarData.h"
#include "logging/LogState.h"

namespace logging {

struct ViewSpan;

// What the calculation reads outside the log state, as it is at the call.
struct CalcConditions {
    // The rows come from the live stream: a live row is narrower than a file row.
    bool liveRows = false;
    // Semi-sequential injection: the duty counts two injections per cycle.
    bool semiSequential = false;
    // Where the car data comes from; null: its design values.
    const CarDataSource *carData = nullptr;
    // The state holds a log opened for comparison (`ComparedLog.h`): its rows, as many as
    // it holds, go to LogCompareArray with the comparison's own rounding.
    bool compareLog = false;
    // The view a compared log is shown in: it starts the compared rows at the view's first
    // row and stretches to a longer compared log's end. Null: the log is fitted to no view.
    ViewSpan *compareView = nullptr;
};

struct CalcHooks {
    // The passes' progress, 60..95 (repeated values included).
    std::function<void(int value)> progress;
    // The counts of lines that did not become rows have changed.
    std::function<void()> rowCountsChanged;
};

class LogCalculator {
public:
    LogCalculator(LogState &log, CalcConditions conditions, CalcHooks hooks = {});

    // Reads the session's Log_data_text into LogRawArray and recalculates the log.
    void readLogData();
    // Recalculates rows 1..Log_rows from LogRawArray, then speed, power and duty.
    void recalculate();
    // Converts one raw row (1..6500) into calculated values; row 0 writes the channel
    // names and loads the power parameters.
    void calculateRow(int row);
    // Loads the session's power parameters from the car data.
    void loadPowerParameters();
    void calculatePower();
    // Trailing (n + 1 rows) and centred (2n + 1 rows) averages of one column.
    void filterTrailing(int n, int input, int output);
    void filterCentred(int n, int input, int output);

    // The log's length text (Log_Settings_Tab row 3) for Log_rows rows at 20 a second.
    static void writeLengthText(LogState &log);
    // Row r gets the number r in column 0 and zeros elsewhere; the names go.
    static void clearTable(LogTable &t);
    // The rows a pass calculates: the log's, or fewer for a shorter comparison log.
    int calculatedRows() const;

private:
    LogTable &target();
    void progress(int value);
    void rowCountsChanged();
    void adjustCompareRange();
    // recalculate() with rows 1..converted (when that is all of them) converted already.
    void recalculate(int converted);

    LogState &log_;
    CalcConditions conditions_;
    CalcHooks hooks_;
};

} // namespace logging
