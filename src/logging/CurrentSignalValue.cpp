/*
 * Rounds a raw log cell to a whole number and stores it only within -32768..32767, so 40000
 * changes nothing.
 */
#include "logging/CurrentSignalValue.h"

#include <cmath>
#include <limits>

#include "logging/LiveBars.h"

namespace logging {

void storeRawWord(int16_t &member, double rawCell) {
    const double v = std::nearbyint(cellNumber(rawCell));
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return;
    member = int16_t(v);
}

} // namespace logging
