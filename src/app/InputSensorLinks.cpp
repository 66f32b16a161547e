/*
 * Redraws the windows through the refresh port whenever an input's sensor is chosen, for as long
 * as the caller's list holds the subscription.
 */
#include "app/InputSensorLinks.h"

#include "core/ErrorScope.h"
#include "project/ProjectNotice.h"
#include "ui/RefreshPort.h"

namespace app {
namespace {

void redrawMainAndTuning() {
    // Each redraw is its own step, so one that fails does not keep the later ones from running.
    core::ErrorScope es(QString{});
    ui::RefreshPort &refresh = ui::refreshPort();
    es.step([&] { refresh.updateTabs(); });
    es.step([&] { refresh.updateAll(); });
    es.step([&] { refresh.updateScrollChange(); });
}

} // namespace

void followInputSensors(project::ProjectNotice &notice, std::vector<std::shared_ptr<void>> &held) {
    held.push_back(std::make_shared<project::ProjectNotice::Subscription>(
        notice.subscribe(project::ProjectEvent::InputSensorChosen, redrawMainAndTuning, true)));
}

} // namespace app
