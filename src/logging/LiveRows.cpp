#include "logging/LiveRows.h"

#include <algorithm>

#include "core/ErrorScope.h"
#include "core/Installed.h"

namespace logging {

LiveRows &liveRows() {
    return core::Installed<LiveRows>::get();
}

LiveRows::Subscription &LiveRows::Subscription::operator=(Subscription &&other) noexcept {
    if (this != &other) {
        end();
        list_ = std::move(other.list_);
        listener_ = std::move(other.listener_);
    }
    return *this;
}

LiveRows::Subscription::~Subscription() {
    end();
}

void LiveRows::Subscription::end() {
    if (const std::shared_ptr<Listeners> list = list_.lock()) std::erase(*list, listener_);
    list_.reset();
    listener_.reset();
}

LiveRows::Subscription LiveRows::subscribe(Event event, Listener listener) {
    const std::shared_ptr<Listeners> &list = of(event);
    auto held = std::make_shared<Listener>(std::move(listener));
    list->push_back(held);
    return Subscription(list, std::move(held));
}

void LiveRows::rowsCalculated(int row, core::ErrorScope &es) {
    newest_ = row;
    tell(of(Event::RowsCalculated), row, es);
}

void LiveRows::showRow(int row, core::ErrorScope &es) {
    shown_ = row;
    tell(of(Event::ShownRowChanged), row, es);
}

void LiveRows::clearShown(core::ErrorScope &es) {
    shown_ = 0;
    tell(of(Event::ShownRowCleared), 0, es);
}

void LiveRows::tell(const std::shared_ptr<Listeners> &listeners, int row, core::ErrorScope &es) {
    // A listener may end a subscription (its window closes) while the others wait.
    const Listeners now = *listeners;
    for (const auto &l : now)
        if (std::find(listeners->begin(), listeners->end(), l) != listeners->end())
            es.step([&] { (*l)(row); });
}

} // namespace logging
