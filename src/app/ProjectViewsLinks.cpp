#include "app/ProjectViewsLinks.h"

#include "logwin/ProjectViews.h"
#include "project/ProjectNotice.h"

namespace app {

void followProject(project::ProjectNotice &notice, std::vector<std::shared_ptr<void>> &held) {
    using Event = project::ProjectNotice::Event;
    const auto follow = [&](Event event, void (*show)()) {
        held.push_back(std::make_shared<project::ProjectNotice::Subscription>(notice.subscribe(event, show)));
    };
    follow(Event::SettingsChanged, logwin::showCarSettings);
}

} // namespace app
