#pragma once
// The load axis of a map loaded by the throttle, spaced between the released and the
// full-throttle level of a calibration: the first step is the released level, every
// further step the smallest power of two (up to 64) with which the axis passes the
// full-throttle level.
#include <cstdint>
#include <vector>

#include "image/Image.h"
#include "image/MapBlock.h"

namespace image {

// The M load steps (index 0 is step 1). Levels are counts 0..255; a falling sensor
// (high below low) gets steps of 1.
std::vector<uint8_t> throttleLoadSteps(int rows, int low, int high);

// Writes those steps into the block's load axis with change marks; no write is asked for.
void respaceThrottleAxis(Image &image, const MapBlock &block, int low, int high);

} // namespace image
