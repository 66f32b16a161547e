#pragma once
// The signal analyzer: edges of every trace over the chart's points, and the report of
// time, revolutions, rpm, pulses per revolution and pulse counts.
#include <QString>
#include <array>

#include "logging/DigitalChart.h"

namespace logging {

// Rising and falling edges together, per trace, over the points as drawn.
std::array<int, kDigitalTraces> countEdges(const DigitalPoints &points);

enum class RevolutionBasis { Rpm, CrankPulses };

// `samples` is the range's length; `given` the text of the rpm or pulses-per-revolution box.
QString analyzerReport(int samples, const std::array<int, kDigitalTraces> &edges, RevolutionBasis basis,
                       const QString &given);

} // namespace logging
