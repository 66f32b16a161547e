#include "app/ProjectViewsLinks.h"

#include "logwin/ProjectViews.h"
#include "project/ProjectNotice.h"
#include "ui/RefreshPort.h"

namespace app {

void followProject(project::ProjectNotice &notice, std::vector<std::shared_ptr<void>> &held) {
    using Event = project::ProjectNotice::Event;
    const auto follow = [&](Event event, void (*show)()) {
        held.push_back(std::make_shared<project::ProjectNotice::Subscription>(notice.subscribe(event, show)));
    };
    follow(Event::Opened, logwin::showOpenedProject);
    // The main window shows an opened project after the log family has drawn it.
    follow(Event::Opened, [] { ui::refreshPort().showRightTabs(); });
    follow(Event::Opened, [] { ui::refreshPort().updateAll(); });
}

} // namespace app
