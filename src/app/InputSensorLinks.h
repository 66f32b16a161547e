#pragma once
// The main and tuning windows follow an analog input's sensor choice: their maps,
// captions and sensor-scaled settings are shown in its units.
#include <memory>
#include <vector>

namespace project {
class ProjectNotice;
}

namespace app {

// Subscribes their redraw through the refresh port, after every other view of the event;
// the subscription goes into `held`.
void followInputSensors(project::ProjectNotice &notice, std::vector<std::shared_ptr<void>> &held);

} // namespace app
