#pragma once
// What the user chose for viewing the open log: the chart's scales, the gear, the
// recording display, the smoothing factors, the panels, and per channel whether it is
// offered, charted and on the second axis. A log opened for comparison brings its rows
// and sensors, never these.
#include <array>
#include <optional>

#include "logging/LogState.h"

namespace logging {

struct ViewChoices {
    std::array<std::array<QString, kSettingsCells>, 4> settingsRows{};
    QString gear;
    std::array<std::array<QString, 4>, kLogChannels> channelFlags{};
};

ViewChoices keptViewChoices(const LogState &log);
void restoreViewChoices(LogState &log, const ViewChoices &kept);

} // namespace logging
