#pragma once
// The log family's side of the project notice: what the windows show when the project
// document has read its blocks. The application subscribes these to the notice.

namespace logwin {

// The sensor lists of the log setup take the sensor definitions.
void showSensorDefinitions();
// The log, car-settings and log-setup windows show the log settings and channels.
void showProjectSettings();
// The log setup, when loaded, shows the saved project's file choices.
void showSavedProject();
// The setting summary, when loaded, shows the report the save wrote.
void showSavedReport();
// The log chart shows the opened project's rows.
void showOpenedProject();
// The default channel layout, for a file that lacks a block of it.
void loadDefaultLayout();

} // namespace logwin
