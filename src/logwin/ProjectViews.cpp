/*
 * Subscribes a window's drawing to the project notice once one is known to exist, sparing callers
 * that test.
 */
#include "logwin/ProjectViews.h"

#include "core/Installed.h"

namespace logwin {

project::ProjectNotice::Subscription drawOn(project::ProjectNotice::Event event, std::function<void()> draw) {
    if (!core::Installed<project::ProjectNotice>::exists()) return {};
    return project::projectNotice().subscribe(event, std::move(draw));
}

} // namespace logwin
