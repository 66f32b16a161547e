#pragma once
// The log-configuration memory of a box as delivered: what the program's LOG WRITE of a
// fresh installation stores, so a READ of a new box keeps the shipped channel layout.
#include <array>
#include <cstdint>

#include "boxsim/Box.h"

namespace boxsim {

std::array<uint8_t, kLogMemorySize> stockLogMemory();

} // namespace boxsim
