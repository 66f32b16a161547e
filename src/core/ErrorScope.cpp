/*
 * Logs a scope's last failure once; a second finish finds nothing left to write.
 */
#include "core/ErrorScope.h"

#include "core/Context.h"

namespace core {

void ErrorScope::finish() {
    if (!failed_) return;
    failed_ = false;
    if (!label_.isEmpty() && hasDebugLog()) debugLog().write("Error in " + label_ + description_);
    description_.clear();
}

} // namespace core
