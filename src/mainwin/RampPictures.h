#pragma once
// The ramp buttons' pictures, shared with the other windows' table tools.
#include "ui/RampPictures.h"

namespace mainwin {
namespace pictures = ui::pictures;
} // namespace mainwin
