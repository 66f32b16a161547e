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
    follow(Event::DefinitionsRead, logwin::showSensorDefinitions);
    follow(Event::SettingsChanged, logwin::showCarSettings);
    follow(Event::SettingsChanged, logwin::showProjectSettings);
    follow(Event::Opened, logwin::showOpenedProject);
    // The main window shows an opened project after the log family has drawn it.
    follow(Event::Opened, [] { ui::refreshPort().showRightTabs(); });
    follow(Event::Opened, [] { ui::refreshPort().updateAll(); });
    follow(Event::Saved, logwin::showSavedProject);
    follow(Event::Saved, logwin::showSavedReport);
}

} // namespace app
