#pragma once
// A step of a larger procedure runs each statement past a failure; the last failure
// becomes the step's own, for the caller's error scope to report.
#include "core/ErrorScope.h"

namespace mainwin {

inline void passOn(core::ErrorScope &es) {
    if (!es.failed()) return;
    const QString description = es.lastDescription();
    es.forget();
    core::fail(description);
}

} // namespace mainwin
