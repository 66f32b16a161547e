#pragma once
// The log family's side of the project notice: what the windows show when the project
// document has read its blocks. The application subscribes the windows that live apart
// from the log window; the log window's parts and the gauge window subscribe themselves
// while they exist.
#include <functional>

#include "project/ProjectNotice.h"

namespace logwin {

// The sensor lists of the log setup take the sensor definitions.
void showSensorDefinitions();
// The car-settings window shows the log settings.
void showCarSettings();
// The log setup shows its file choices and the channel rows.
void showProjectSettings();
// The log setup, when loaded, shows the saved project's file choices.
void showSavedProject();
// The setting summary, when loaded, shows the report the save wrote.
void showSavedReport();
// The log chart shows the opened project's rows.
void showOpenedProject();
// The default channel layout, for a file that lacks a block of it.
void loadDefaultLayout();

// A window's own drawing on an event, for as long as it holds the subscription; none
// where the program has installed no notice.
[[nodiscard]] project::ProjectNotice::Subscription drawOn(project::ProjectNotice::Event event,
                                                          std::function<void()> draw);

} // namespace logwin
