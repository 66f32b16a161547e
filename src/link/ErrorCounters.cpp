/*
 * Cuts the digits out of a memory dump reply and turns the pairs of the counter range into bytes;
 * that result starts at index 0, while hasCounts expects an array indexed by memory address.
 */
#include "link/ErrorCounters.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/TextFunctions.h"

namespace boxlink {

CounterBytes countersFromDigits(const QString &digits) {
    CounterBytes out{};
    // Byte 1011 comes from string positions 2022 and 2023 and lands in out[0].
    for (int k = kFirstErrorCounter; k <= kLastErrorCounter; ++k)
        out[static_cast<size_t>(k - kFirstErrorCounter)] =
            core::byte_chk(double(core::Hex_byte_value(digits.mid(2 * k, 2))));
    return out;
}

std::optional<QString> dumpDigits(const QString &reply, QChar lead) {
    const qsizetype at = reply.indexOf(lead);
    if (at < 0) return std::nullopt;
    return reply.mid(at + 1, kDumpDigits);
}

bool hasCounts(const std::array<uint8_t, kErrorCounterArraySize> &counters) {
    return std::any_of(counters.begin() + kFirstErrorCounter, counters.begin() + kLastErrorCounter + 1,
                       [](uint8_t b) { return b != 0; });
}

} // namespace boxlink
