#pragma once
// The log setup's edits that need no control: a channel's sensor choice and the setting
// sections rebuilt from the tables. The setup window and the windows beside it run them
// on the process-wide state, whether or not the setup window is loaded.
#include "core/Edit.h"
#include "logging/LogState.h"
#include "logging/LogView.h"

namespace logging {

// How many sensors the channel's list offers (only the first channels have lists).
int listedSensors(const LogState &log, int channel);
// The channel's sensor as a choice from a list of `listed` sensors stores it (its analog
// slot and twin channel follow); false when the list lacks it.
bool takeSensorChoice(LogState &log, int channel, int sensor, int listed);
// A choice from the channel's list of `listed` sensors (-1: none; by default the list the
// tables offer). A user's that moves a box input marks the box's log setup as changed.
bool chooseSensor(LogState &log, int channel, int sensor, int listed, core::Edit edit);
bool chooseSensor(LogState &log, int channel, int sensor, core::Edit edit);

// The log-settings and row-definition sections from their tables; the settings store the
// view's rows.
void updateLogSettingsText(LogState &log, const ViewSpan &view);
void updateLogRowDefText(LogState &log);

} // namespace logging
