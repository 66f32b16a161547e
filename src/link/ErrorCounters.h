#pragma once
// The box's error counters: bytes 1011..1022 of the memory the box dumps after "r" +
// "d" (master) or "r" + "s" (slave) as hexadecimal digits, two 4-bit counters a byte.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace boxlink {

constexpr int kFirstErrorCounter = 1011;
constexpr int kLastErrorCounter = 1022;
constexpr int kErrorCounterBytes = kLastErrorCounter - kFirstErrorCounter + 1;
constexpr int kErrorCounterArraySize = 1025; // indices 0..1024, as the memory's addresses
// Characters asked for after "d" or "s": a lead character, 2048 digits and some more.
constexpr int kDumpReplyLength = 2055;
constexpr int kDumpDigits = 2048;

using CounterBytes = std::array<uint8_t, kErrorCounterBytes>;

// Counter bytes 1011..1022 from the digits that follow the lead character: byte k is
// the value of digits 2k+1 and 2k+2 clamped to a byte; missing digits count as 0.
CounterBytes countersFromDigits(const QString &digits);

// The digits after the first `lead` of a dump reply ("@" master, "#" slave); none
// when the reply holds no lead.
std::optional<QString> dumpDigits(const QString &reply, QChar lead);

// True when any counter 1011..1022 of the array is non-zero.
bool hasCounts(const std::array<uint8_t, kErrorCounterArraySize> &counters);

} // namespace boxlink
