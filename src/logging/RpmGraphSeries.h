#pragma once
// The RPM graph's data: each plotted signal is an X-Y series of two columns, x the
// reference column (engine speed or manifold pressure) and y the signal, one point
// per row of the view window, read in place from the log tables. With the compare
// log each signal's pair is followed by the compare log's pair over as many rows
// from the compare window's start.
#include <vector>

#include "logging/LogTable.h"
#include "ui/ChartSource.h"

namespace logging {

class RpmGraphSeries final : public ui::ChartSource {
public:
    struct Signal {
        int column = 0; // the table column: channel + 1
        QString caption;
        bool secondAxis = false;
    };
    struct View {
        int startRow = 1;
        int stopRow = 0;
        int compareStartRow = 1;
        bool compare = false;
    };

    // `reference` is the x column; `referenceLabel` names the x column of each main pair.
    // The tables outlive the series (they are the session's).
    RpmGraphSeries(const LogTable &table, const LogTable &compareTable, std::vector<Signal> signals,
                   int reference, QString referenceLabel, View view);

    // Points per series: the view window's rows, none when it ends before it starts,
    // at most the tables' 6500.
    int rowCount() const override { return rows_; }
    // Columns: two per pair.
    int seriesCount() const override { return int(signals_.size()) * pairsPerSignal() * 2; }
    // A row outside the tables' rows 1..6500 is the point (0, 0); an empty cell is 0.
    double value(int row, int column) const override;
    // A pair's first column: the signal's caption ("(2)" after it for the compare
    // log); the main pair's second column: the reference's label; the compare pair's
    // second: none.
    QString seriesLabel(int column) const override;
    bool onSecondAxis(int column) const override;

private:
    int pairsPerSignal() const { return view_.compare ? 2 : 1; }
    const LogTable &table_;
    const LogTable &compare_;
    std::vector<Signal> signals_;
    int reference_;
    QString referenceLabel_;
    View view_;
    int rows_ = 0;
};

} // namespace logging
