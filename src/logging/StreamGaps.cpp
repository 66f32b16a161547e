#include "logging/StreamGaps.h"

#include <cmath>

#include "logging/LogTable.h"

namespace logging {

QString gapLengthText(double seconds) {
    const QString wall = QString::number(seconds, 'f', 2) + " s gap";
    // Shown as the user reads them: two lengths that print alike are one.
    if (std::lround(seconds * 100) == std::lround(kRowSeconds * 100)) return wall;
    return wall + " (log time " + QString::number(kRowSeconds, 'f', 2) + " s)";
}

std::vector<ui::ChartRowMark> gapMarks(const std::vector<StreamGap> &gaps, int firstRow, int lastRow) {
    std::vector<ui::ChartRowMark> marks;
    for (const StreamGap &g : gaps)
        if (g.row >= firstRow && g.row <= lastRow)
            marks.push_back({g.row - firstRow + 1, gapLengthText(g.seconds)});
    return marks;
}

} // namespace logging
