#pragma once
// What the map conversion keeps between its steps: both maps as last saved, and each
// map's conversion between its passes (held in memory, never in the image).
#include <optional>

#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/MapConversion.h"
#include "ui/Grid.h"

namespace settings {

struct MapTransform {
    image::SavedMap fuel;
    image::SavedMap ignition;
    std::optional<image::ConvertedMap> fuelPass;
    std::optional<image::ConvertedMap> ignitionPass;
};

// One map's share of the conversion: where it is, how its cells read, what was saved
// and the grids that show it.
struct MapTransformSide {
    image::Image img;
    image::MapBlock block;
    int slot;
    const image::MapCodec &codec;
    image::SavedMap &saved;
    std::optional<image::ConvertedMap> &pass;
    ui::Grid &savedGrid;
    ui::Grid &step1Grid;
};

} // namespace settings
