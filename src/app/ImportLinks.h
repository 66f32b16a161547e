#pragma once
// The main window follows a file's settings taken into the image: its transfer log, its
// caption and its full refresh.
#include <memory>
#include <vector>

namespace project {
class ImportNotice;
}

namespace app {

// Subscribes the main window's displays; the subscriptions go into `held`.
void followImport(project::ImportNotice &notice, std::vector<std::shared_ptr<void>> &held);

} // namespace app
