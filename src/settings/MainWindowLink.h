#pragma once
// What the tuning-settings window asks of the main window (installed by the
// application; absent, nothing is asked).
#include "ui/Commands.h"

namespace settings {
using MainWindowLink = ui::Commands;

// The installed link, or null.
inline MainWindowLink *mainWindowLink() {
    return core::Installed<MainWindowLink>::exists() ? &core::Installed<MainWindowLink>::get() : nullptr;
}
} // namespace settings
