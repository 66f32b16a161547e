#pragma once
// A notice of a few events: listeners subscribe to one event and hear it in the order
// they subscribed (a late one after all others), each as a step of the teller's error scope. Engines tell;
// windows listen and draw their own controls. A subscription ends when it goes, so a window that closes takes
// its listener along.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/ErrorScope.h"

namespace core {

template <typename Event, std::size_t Events, typename... Args> class Notice {
public:
    using Listener = std::function<void(Args...)>;

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription &&) noexcept = default;
        Subscription &operator=(Subscription &&other) noexcept {
            if (this != &other) {
                end();
                list_ = std::move(other.list_);
                listener_ = std::move(other.listener_);
            }
            return *this;
        }
        Subscription(const Subscription &) = delete;
        Subscription &operator=(const Subscription &) = delete;
        ~Subscription() { end(); }

    private:
        friend class Notice;
        Subscription(std::weak_ptr<Listeners> list, std::shared_ptr<Listener> listener)
            : list_(std::move(list)), listener_(std::move(listener)) {}
        void end() {
            if (const std::shared_ptr<Listeners> list = list_.lock()) std::erase(*list, listener_);
            list_.reset();
            listener_.reset();
        }
        std::weak_ptr<Listeners> list_;
        std::shared_ptr<Listener> listener_;
    };

    // Listeners of an event run in the order they subscribed; `late` ones after all the
    // others, for a listener that follows what the others draw whenever it was made.
    [[nodiscard]] Subscription subscribe(Event event, Listener listener, bool late = false) {
        const std::shared_ptr<Listeners> &list = late ? latesOf(event) : of(event);
        auto held = std::make_shared<Listener>(std::move(listener));
        list->push_back(held);
        return Subscription(list, std::move(held));
    }

    // Each listener runs as a step of `es`: one that fails leaves the others to run.
    void tell(Event event, core::ErrorScope &es, Args... args) const {
        for (const std::shared_ptr<Listeners> *listeners : {&of(event), &latesOf(event)}) {
            // A listener may end a subscription (its window closes) while the others wait.
            const Listeners now = **listeners;
            for (const auto &l : now)
                if (std::find((*listeners)->begin(), (*listeners)->end(), l) != (*listeners)->end())
                    es.step([&] { (*l)(args...); });
        }
    }

private:
    using Lists = std::array<std::shared_ptr<Listeners>, Events>;
    const std::shared_ptr<Listeners> &of(Event event) const { return lists_[std::size_t(event)]; }
    const std::shared_ptr<Listeners> &latesOf(Event event) const { return lates_[std::size_t(event)]; }
    static Lists made() {
        Lists lists;
        for (auto &l : lists)
            l = std::make_shared<Listeners>();
        return lists;
    }
    Lists lists_ = made(), lates_ = made();
};

} // namespace core
