#pragma once
// What the build, the re-layout and the full refresh of the map views report to the
// main window's `entryHook` while the views' own steps are still recorded entry points.
#include <QStringList>

namespace testing_support {

inline QStringList relayoutCalls() {
    return {};
}

inline QStringList buildCalls() {
    return relayoutCalls();
}

// The full refresh's steps owned by other views, in the refresh's order.
inline QStringList refreshCalls() {
    return {};
}

} // namespace testing_support
