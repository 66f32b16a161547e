#pragma once
// The point-value box of the high-speed chart: the clicked point's time and the time
// since the point shown before, then each trace's label and its drawn level (0 or 1),
// each line in its trace's colour (a pure yellow drawn darker to stay readable).
#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "logging/DigitalChart.h"

namespace logging {

struct DigitalPointBox {
    QString text;               // lines ending in CR LF
    std::vector<QColor> colors; // one per line, the time line black
    double time = 0;            // the point's time: the next box's reference
};

// `labels` and `colors` per trace; `values` the plotted levels of the row.
DigitalPointBox digitalPointBox(double time, double lastTime,
                                const std::array<QString, kDigitalTraces> &labels,
                                const std::array<double, kDigitalTraces> &values,
                                const std::array<QColor, kDigitalTraces> &colors);

} // namespace logging
