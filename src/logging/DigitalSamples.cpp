#include "logging/DigitalSamples.h"

namespace logging {

int DigitalSamples::count() const {
    const qsizetype whole = length_ / 5, rest = length_ % 5;
    // A rest of 2.5 never occurs: lengths are whole numbers.
    return int(whole + (rest > 2 ? 1 : 0));
}

} // namespace logging
