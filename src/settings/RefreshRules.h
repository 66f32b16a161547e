#pragma once
// The values the full refresh derives from image bytes for the tuning window's controls
// that show no byte of their own, and the repairs it makes to the digital-output bytes.
#include <cstdint>
#include <optional>

#include "core/Numbers.h"

namespace settings {

// A digital-output block's function byte: function code in the high nibble, analog
// sensor code in the low one.
// A function code above 7 has no entry: it becomes 0, the sensor kept.
constexpr std::optional<uint8_t> repairedDigitalFunction(uint8_t b) {
    if ((b >> 4) > 7) return uint8_t(b & 0x0F);
    return std::nullopt;
}
// A sensor code of 8 or more (bit 3) is invalid: it becomes 0, the function kept.
constexpr std::optional<uint8_t> repairedDigitalSensor(uint8_t b) {
    if (b & 0x08) return uint8_t(b & 0xF0);
    return std::nullopt;
}

// The two 4-bit counters of an error-counter byte.
constexpr int highCounter(uint8_t b) {
    return b >> 4;
}
constexpr int lowCounter(uint8_t b) {
    return b & 0x0F;
}

// The idle-control frequency code: the high nibble of byte 11.
constexpr int idleFrequencyCode(uint8_t byte11) {
    return (byte11 & 0xF0) / 16;
}

// The crank offset's fine tuning, 10 bits: byte 19 low, bits 6-7 of byte 216 high.
constexpr int crankOffset(uint8_t byte19, uint8_t byte216) {
    return byte19 + (byte216 & 0xC0) * 4;
}

// The crank angle in degrees: the crank teeth at their tooth angle plus 0.2 degree per
// offset unit.
constexpr double crankAngle(int teeth, double toothAngle, int offset) {
    return teeth * toothAngle + offset * 0.2;
}
// The crank view's whole degrees: a half goes to the even neighbour.
inline int crankViewAngle(double angle) {
    return int(core::roundHalfEven(angle));
}

} // namespace settings
