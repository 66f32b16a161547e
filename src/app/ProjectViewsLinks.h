#pragma once
// The windows that follow the project notice, subscribed in the order they draw.
#include <memory>
#include <vector>

namespace project {
class ProjectNotice;
}

namespace app {

// The subscriptions are held in `held` and end with it.
void followProject(project::ProjectNotice &notice, std::vector<std::shared_ptr<void>> &held);

} // namespace app
