#pragma once
// The open project as one notice, beside the live rows': the document tells when its
// blocks were read into the log tables or written, and the windows that show the tables
// draw their own controls from them. The notice knows no control.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/ErrorScope.h"

namespace project {

class ProjectNotice {
    using Listener = std::function<void()>;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

public:
    enum class Event {
        // The sensor definitions were read: the sensor lists show them.
        DefinitionsRead,
        // The log settings and channel definitions were read (an open, or a setup loaded).
        SettingsChanged,
        // The log rows were read: the chart and the refresh show the project.
        Opened,
        // The project was written: its name, the report and the file choices are shown.
        Saved,
    };

    // Ends its subscription when it goes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription &&) noexcept = default;
        Subscription &operator=(Subscription &&) noexcept;
        Subscription(const Subscription &) = delete;
        Subscription &operator=(const Subscription &) = delete;
        ~Subscription();

    private:
        friend class ProjectNotice;
        Subscription(std::weak_ptr<Listeners> list, std::shared_ptr<Listener> listener)
            : list_(std::move(list)), listener_(std::move(listener)) {}
        std::weak_ptr<Listeners> list_;
        std::shared_ptr<Listener> listener_;
    };

    // Listeners of an event run in the order they subscribed.
    [[nodiscard]] Subscription subscribe(Event event, Listener listener);
    // Each listener runs once as a step of `es`, one subscribed meanwhile too: one that
    // fails leaves the others to run.
    void tell(Event event, core::ErrorScope &es);

private:
    std::array<std::shared_ptr<Listeners>, 4> listeners_{
        std::make_shared<Listeners>(), std::make_shared<Listeners>(), std::make_shared<Listeners>(),
        std::make_shared<Listeners>()};
};

// The program's project notice.
ProjectNotice &projectNotice();

} // namespace project
