#pragma once
// The log family's side of the project notice: what the windows show when the project
// document has read its blocks. Each window subscribes itself for as long as it exists
// (`drawOn`) and draws at its load.
#include <functional>

#include "project/ProjectNotice.h"

namespace logwin {

// The setting summary, when loaded, shows the report the tables' texts hold.
void showSavedReport();
// The default channel layout, for a file that lacks a block of it.
void loadDefaultLayout();

// A window's own drawing on an event, for as long as it holds the subscription; none
// where the program has installed no notice.
[[nodiscard]] project::ProjectNotice::Subscription drawOn(project::ProjectNotice::Event event,
                                                          std::function<void()> draw);

} // namespace logwin
