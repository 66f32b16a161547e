#pragma once
// What one window family asks of another goes through small ports, one per purpose.
// Families never include each other: each asks its port, and the application carries
// the call to the window that runs it (each call reaches that window anew, created
// hidden on first use).
#include "core/Installed.h"

namespace ui {

template <class P> bool hasPort() {
    return core::Installed<P>::exists();
}
template <class P> P &port() {
    return core::Installed<P>::get();
}
// The installed port, or null (nothing is asked).
template <class P> P *portIfInstalled() {
    return core::Installed<P>::exists() ? &core::Installed<P>::get() : nullptr;
}

} // namespace ui
