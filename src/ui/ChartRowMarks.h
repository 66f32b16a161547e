#pragma once
// A line across a chart between a row and the row before it, with a short text: where
// the rows on either side do not follow one another (a recording's gap).
#include <QString>

namespace ui {

struct ChartRowMark {
    int row = 0; // the chart row after the line
    QString text;
    bool operator==(const ChartRowMark &) const = default;
};

} // namespace ui
