#pragma once
// The box's log-configuration memory out of the box: "b", "Y" and its 10 KB reply,
// asked again up to five times while the box still answers "v".
#include <optional>

#include "link/LogMemory.h"

namespace boxlink {

// The checked blocks; none when no whole, checked frame came (shown in debug mode).
// `wait`: the seconds the box gets to send the memory.
std::optional<LogMemoryBlocks> readLogMemoryBlocks(double wait);

} // namespace boxlink
