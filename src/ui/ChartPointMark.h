#pragma once
// The point of a chart whose values are shown beside it (a values box): a line across
// the plot at its row and a ring on its series' line.
namespace ui {

struct ChartPointMark {
    int row = 0; // 0: no point is marked
    int series = 0;
    bool operator==(const ChartPointMark &) const = default;
};

} // namespace ui
