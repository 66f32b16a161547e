/*
 * Ties the import notice to the main window through the display and refresh ports, so no window
 * class is named here. The caller's list owns the subscriptions.
 */
#include "app/ImportLinks.h"

#include "project/ImportNotice.h"
#include "ui/MainDisplays.h"
#include "ui/RefreshPort.h"

namespace app {

void followImport(project::ImportNotice &notice, std::vector<std::shared_ptr<void>> &held) {
    using Event = project::ImportNotice::Event;
    using Note = project::ImportNote;
    // The handlers are plain function pointers, so the lambdas passed in may capture nothing. Held
    // as shared_ptr<void>, a subscription is still destroyed as its own type.
    const auto follow = [&](Event event, void (*show)(const Note &)) {
        held.push_back(std::make_shared<project::ImportNotice::Subscription>(notice.subscribe(event, show)));
    };
    const auto transferLog = [](const Note &n) { ui::mainDisplays().setTransferLog(n.log); };
    follow(Event::Loaded, transferLog);
    follow(Event::Loaded, [](const Note &) { ui::refreshPort().updateAll(); });
    follow(Event::ChangesTold, transferLog);
}

} // namespace app
