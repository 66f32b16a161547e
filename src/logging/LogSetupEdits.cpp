/*
 * Applies sensor choices to the log state's tables and rebuilds two setting texts from them. A
 * choice is checked against the list length, stored in the channel's row, then carried to its
 * analog slot and twin channel; chooseSensor adds the changed mark on top. Rebuilding the texts is
 * a separate call, so a choice alone leaves them as they were.
 */
#include "logging/LogSetupEdits.h"

#include <optional>

#include "core/ErrorScope.h"
#include "logging/LogSetupLayout.h"
#include "logging/LogSetupText.h"
#include "logging/SensorSlots.h"

namespace logging {
namespace {

// The channels whose sensor lists are filled with the sensor names.
constexpr int kListedChannels = 64;

} // namespace

// From channel 64 on the length is 0, so with it takeSensorChoice accepts only -1.
int listedSensors(const LogState &log, int channel) {
    return channel < kListedChannels ? log.Sensor_count : 0;
}

bool takeSensorChoice(LogState &log, int channel, int sensor, int listed) {
    if (channel < 0 || channel >= kSetupChannels || sensor < -1 || sensor >= listed) return false;
    log.Log_Row_Def[size_t(channel)][3] = QString::number(sensor);
    if (const std::optional<int> slot = analogSlot(log, channel)) {
        log.an_sel[size_t(*slot)] = sensor;
        // The twin is checked against its own list. One that lacks the sensor keeps its old
        // choice, and the result here is still true.
        if (const std::optional<int> twin = twinChannel(log, channel))
            takeSensorChoice(log, *twin, sensor, listedSensors(log, *twin));
    }
    return true;
}

bool chooseSensor(LogState &log, int channel, int sensor, int listed, core::Edit edit) {
    if (!takeSensorChoice(log, channel, sensor, listed)) return false;
    // The old choice is not compared, so a user picking the same sensor again also sets the mark.
    if (edit == core::Edit::User && analogSlot(log, channel)) log.Changed_LogMem_Sensors = true;
    return true;
}

bool chooseSensor(LogState &log, int channel, int sensor, core::Edit edit) {
    return chooseSensor(log, channel, sensor, listedSensors(log, channel), edit);
}

void updateLogSettingsText(LogState &log, const ViewSpan &view) {
    core::ErrorScope es("Update Log Settings");
    auto &table = log.Log_Settings_Tab;
    // The cells must be written before the text is built, as it is made from this table.
    table[5][2] = QStringLiteral("RX30");
    table[7][2] = QString::number(view.StartRow);
    table[7][3] = QString::number(view.StopRow);
    log.texts.Log_settings_text = buildLogSettingsText(table);
}

void updateLogRowDefText(LogState &log) {
    core::ErrorScope es("Update Log sens def");
    log.texts.Log_row_def_text = buildLogRowDefText(log.Log_Row_Def);
}

} // namespace logging
