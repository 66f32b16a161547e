#include "ui/Control.h"

#include "core/Failure.h"

namespace ui {

void refuse() { core::fail(core::kInvalidPropertyValue); }

} // namespace ui
