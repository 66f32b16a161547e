#include "project/ProjectNotice.h"

#include <algorithm>

#include "core/Installed.h"

namespace project {

ProjectNotice &projectNotice() {
    return core::Installed<ProjectNotice>::get();
}

ProjectNotice::Subscription &ProjectNotice::Subscription::operator=(Subscription &&other) noexcept {
    if (this != &other) {
        if (const std::shared_ptr<Listeners> list = list_.lock()) std::erase(*list, listener_);
        list_ = std::move(other.list_);
        listener_ = std::move(other.listener_);
    }
    return *this;
}

ProjectNotice::Subscription::~Subscription() {
    if (const std::shared_ptr<Listeners> list = list_.lock()) std::erase(*list, listener_);
}

ProjectNotice::Subscription ProjectNotice::subscribe(Event event, Listener listener) {
    const std::shared_ptr<Listeners> &list = listeners_[size_t(event)];
    auto held = std::make_shared<Listener>(std::move(listener));
    list->push_back(held);
    return Subscription(list, std::move(held));
}

void ProjectNotice::tell(Event event, core::ErrorScope &es) {
    const std::shared_ptr<Listeners> &listeners = listeners_[size_t(event)];
    // A listener may end a subscription (its window closes) while the others wait.
    const Listeners now = *listeners;
    for (const auto &l : now)
        if (std::find(listeners->begin(), listeners->end(), l) != listeners->end()) es.step([&] { (*l)(); });
}

} // namespace project
