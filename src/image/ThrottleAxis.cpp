/*
 * Chooses a single power-of-two load step from the two throttle levels and the row count, then
 * edits it into the block's load axis.
 */
#include "image/ThrottleAxis.h"

#include <algorithm>

namespace image {

std::vector<uint8_t> throttleLoadSteps(int rows, int low, int high) {
    if (rows < 1) return {};
    int k = 0;
    // The step doubles while all rows still fit: for 16 rows from 20 to 200, 20 + 16 x 8 = 148
    // fits and 20 + 16 x 16 = 276 does not, so the step is 16.
    while (k < 6 && low + rows * (1 << k) <= high)
        ++k;
    std::vector<uint8_t> steps(size_t(rows), uint8_t(1 << k));
    steps[0] = uint8_t(std::clamp(low, 0, 255));
    return steps;
}

void respaceThrottleAxis(Image &image, const MapBlock &block, int low, int high) {
    const std::vector<uint8_t> steps = throttleLoadSteps(block.rows, low, high);
    for (int r = 1; r <= int(steps.size()); ++r)
        image.edit(block.loadStep(r), steps[size_t(r - 1)], effect::Mark);
}

} // namespace image
