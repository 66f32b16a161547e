#pragma once
// Where the image's settings are, as the main window's caption names it: the file they were
// opened from or saved to, the box or card they were read from, a recording's part not yet
// in a file. Commands name it here; the caption follows the one event.
#include <QString>
#include <optional>

#include "core/Installed.h"
#include "core/Notice.h"

namespace image {

enum class SourceEvent { Named };

class SettingsSource {
    using Notice = core::Notice<SourceEvent, 1, const QString &>;

public:
    using Listener = Notice::Listener;
    using Subscription = Notice::Subscription;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        return notice_.subscribe(SourceEvent::Named, std::move(listener));
    }
    // Told every time, changed or not: a command's name is drawn as it gives it. Each
    // listener runs as a step of `es`.
    void setName(const QString &name, core::ErrorScope &es);
    // None until a command names one: the caption keeps the program's name.
    const std::optional<QString> &name() const { return name_; }

private:
    Notice notice_;
    std::optional<QString> name_;
};

inline SettingsSource &settingsSource() {
    return core::Installed<SettingsSource>::get();
}

} // namespace image
