#pragma once
// What the map conversion keeps between its steps: both maps as last saved, and each
// map's conversion between its passes (held in memory, never in the image).
#include <optional>

#include "image/MapConversion.h"

namespace settings {

struct MapTransform {
    image::SavedMap fuel;
    image::SavedMap ignition;
    std::optional<image::ConvertedMap> fuelPass;
    std::optional<image::ConvertedMap> ignitionPass;
};

} // namespace settings
