#pragma once
// Where the project files meet the log setup and the log engine: the builders of the
// section texts before a save, and the readers of the texts and rows after an open.
namespace logwin::handoff {

// Rebuilds the section texts a save writes from the current tables and image.
void rebuildSectionTexts();
// The default channel layout, for a file that lacks a log-setup block.
void loadDefaultLayout();
// The sensor-definition block into the sensor table.
void readSensorDefinitions();
// The log-settings block, then the channel-definition block, into their tables.
void readLogSettings();
// The cut log rows into the raw log table, converted.
void readLogRows();
// Empties the calculated log table.
void clearDataArrays();

} // namespace logwin::handoff
