#pragma once
// Series a chart reads where they are kept (the log tables) instead of a copy of its
// own. Rows and series are 1-based, like the chart's own data.
#include <QString>

namespace ui {

class ChartSource {
public:
    virtual ~ChartSource() = default;
    virtual int rowCount() const = 0;
    virtual int seriesCount() const = 0;
    // Only asked for rows and series within the counts.
    virtual double value(int row, int series) const = 0;
    virtual QString seriesLabel(int series) const = 0;
    // An empty label for every row draws the rows' numbers instead.
    virtual QString rowLabel(int /*row*/) const { return {}; }
    // Drawn against the chart's second value axis.
    virtual bool onSecondAxis(int /*series*/) const { return false; }
};

} // namespace ui
