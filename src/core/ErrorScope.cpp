#include "core/ErrorScope.h"

#include "core/App.h"

namespace core {

void ErrorScope::finish() {
    if (!failed_) return;
    failed_ = false;
    if (!label_.isEmpty() && App::exists()) App::get().debugLog.write("Error in " + label_ + description_);
    description_.clear();
}

} // namespace core
