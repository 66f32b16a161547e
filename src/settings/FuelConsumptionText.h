#pragma once
// The box's distance, fuel and engine-on counters (little-endian in image bytes
// 65..69, 70..74 and 75..78) as the tuning-settings window shows them.
#include <QString>
#include <array>
#include <cstdint>

#include "core/ImageSize.h"

namespace settings {

struct FuelConsumptionTexts {
    QString distance, fuel, time;
};
FuelConsumptionTexts fuelConsumptionTexts(const std::array<uint8_t, core::kImageSize> &image);

} // namespace settings
