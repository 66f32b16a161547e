#pragma once
// What the stand-alone byte definitions set besides the image: how each byte shows
// (bytes 0..1024: shown = (byte - offset) * factor, in its format) and where the PWM2
// fuel correction's cells start; with the lengths of two tables, which the build of the
// map views sets.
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
    // Lengths of the fuel rpm table and the PWM2 fuel correction: 0 before the build of
    // the map views (the image defaults run earlier and do not depend on them).
    int16_t Fuel_RPM_table_rows = 0;
    int16_t PWM2_fuel_corr_rows = 0;
};

inline ByteDefinitionState &byteDefinitions() {
    return core::Installed<ByteDefinitionState>::get();
}

} // namespace image
