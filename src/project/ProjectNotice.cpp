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
    // A listener may end a subscription (its window closes) while the others wait, or
    // build a window that subscribes: that one draws in the same telling.
    Listeners told;
    for (;;) {
        const auto next = std::find_if(listeners->begin(), listeners->end(), [&](const auto &l) {
            return std::find(told.begin(), told.end(), l) == told.end();
        });
        if (next == listeners->end()) return;
        const std::shared_ptr<Listener> listener = *next;
        told.push_back(listener);
        es.step([&] { (*listener)(); });
    }
}

} // namespace project
