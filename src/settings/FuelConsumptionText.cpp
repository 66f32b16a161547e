/*
 * Assembles multi-byte image counters as integers, scales them as doubles and adds their units.
 */
#include "settings/FuelConsumptionText.h"
#include "core/ImageSize.h"

#include "core/Numbers.h"

namespace settings {
namespace {

// Wide enough for the 40-bit counters.
uint64_t counter(const std::array<uint8_t, core::kImageSize> &image, int first, int count) {
    uint64_t v = 0;
    // Runs from the highest byte down: bytes 1, 2 give 2 * 256 + 1 = 513.
    for (int i = first + count - 1; i >= first; --i)
        v = v * 256 + image[size_t(i)];
    return v;
}

} // namespace

FuelConsumptionTexts fuelConsumptionTexts(const std::array<uint8_t, core::kImageSize> &image) {
    const double mm = double(counter(image, 65, 5));
    const double fuel = double(counter(image, 70, 5));
    const double twentieths = double(counter(image, 75, 4));
    // 1500000 mm is 1.5 km; 2400 twentieths of a second are 120 s, so 2 minutes.
    return {core::plainNumber(mm / 1000000) + " km", core::plainNumber(fuel / 1000000) + " lit",
            core::formatNumber(twentieths / 20 / 60, QStringLiteral("0.00")) + " min"};
}

} // namespace settings
