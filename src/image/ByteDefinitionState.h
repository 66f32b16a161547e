#pragma once
// What the stand-alone byte definitions set besides the image: how each byte shows
// (bytes 0..1024: shown = (byte - offset) * factor, in its format) and where the PWM2
// fuel correction's cells start.
#include <QString>
#include <array>
#include <cstdint>

#include "core/Installed.h"

namespace image {

constexpr int kDefinitionCount = 1025;

struct ByteDefinitionState {
    std::array<int16_t, kDefinitionCount> CardByte_offset{};
    std::array<double, kDefinitionCount> CardByte_factor{};
    std::array<QString, kDefinitionCount> CardByte_format{};
    int16_t PWM2_fuel_corr_base = 0;
};

inline ByteDefinitionState &byteDefinitions() {
    return core::Installed<ByteDefinitionState>::get();
}

} // namespace image
