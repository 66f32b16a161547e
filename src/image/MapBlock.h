#pragma once
// A 3-D map block of the settings image: the column count N, N rpm steps, the row count
// M, M load steps, then the N x M cells row by row. An axis point is the running sum of
// its steps, capped at 255. Axis edits change steps only: cells keep their bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/Image.h"

namespace image {

struct MapBlock {
    int base = 0; // the column-count byte
    int cols = 0; // N, rpm points
    int rows = 0; // M, load points

    int rowCountByte() const { return base + cols + 1; }
    // Step r (1-based) of each axis.
    int rpmStep(int r) const { return base + r; }
    int loadStep(int r) const { return base + cols + 1 + r; }
    // Cell of load row r and rpm column c (both 1-based).
    int cellByte(int r, int c) const { return base + cols + rows + 2 + (r - 1) * cols + (c - 1); }
};

enum class Axis { Rpm, Load };

inline int pointCount(const MapBlock &b, Axis a) {
    return a == Axis::Rpm ? b.cols : b.rows;
}
inline int stepByte(const MapBlock &b, Axis a, int r) {
    return a == Axis::Rpm ? b.rpmStep(r) : b.loadStep(r);
}

// The steps of an axis as the image holds them (index 0 is step 1).
std::vector<uint8_t> axisSteps(const Image &image, const MapBlock &b, Axis a);
// Running sums of the steps, each capped at 255 after its addition.
std::vector<int> axisPoints(const std::vector<uint8_t> &steps);

// The step a resolution bar at v (0..8) gives every point: 0, then 1, 2, 4 ... 128.
uint8_t resolutionStep(int v);
// The bar position whose step every one of `steps` has; none for differing steps, a
// step no position gives or no steps.
std::optional<int> resolutionOf(std::span<const uint8_t> steps);

// Halving step `point` (1-based): half of 2 or more; 0 or 1 become 0 at point 1 and
// stay elsewhere. Doubling: 0 becomes 1, 128 and more stay (a step never leaves a byte).
uint8_t halvedStep(uint8_t step, int point);
uint8_t doubledStep(uint8_t step);

// The table tools on points lo..hi (either order; points outside the axis are
// ignored). On the load axis point 1 is the axis's start: Decrease and Increase move
// it by one within 0..255. Insert halves the step after each selected point, never
// past the last point.
enum class AxisTool { Decrease, Increase, Insert };
void applyAxisTool(std::vector<uint8_t> &steps, Axis axis, AxisTool tool, int lo, int hi);

// The rpm axis keys: A halves the selected steps, S doubles them, Q halves them and
// doubles every later step, W the reverse. False for any other key (nothing changes).
bool applyAxisKey(std::vector<uint8_t> &steps, int keyCode, int lo, int hi);

// A step that is not a power of two becomes the largest one below it (0 stays 0).
uint8_t repairedStep(uint8_t step);
// Repairs the axis's steps in `image` (marked only where the full refresh runs it); the
// first load step may be any value.
// True when a step was repaired.
bool repairAxis(Image &image, const MapBlock &b, Axis a);

// The fuel and ignition map blocks as the size lists last set them.
MapBlock fuelMapBlock();
MapBlock ignitionMapBlock();
} // namespace image
