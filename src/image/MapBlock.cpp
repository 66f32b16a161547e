/*
 * Reads, edits and repairs the steps that define the axes of a map block. The axis tools and keys
 * work on a plain vector of steps, which the caller reads with axisSteps and must store back
 * itself; only repairAxis writes to an image. Points count from 1 while vector indexes count from
 * 0, and changing one step also moves the points after it, because a point is a running sum.
 */
#include "image/MapBlock.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/CoreState.h"
#include "image/SettingsState.h"

namespace image {
namespace {

constexpr int kMaxPoint = 255;
// The largest power of two in a byte; doubling it would wrap to 0.
constexpr uint8_t kLargestStep = 128;

// The 1-based points lo..hi, ordered and held to the axis.
struct Span {
    int first, last;
};
// Points 9 and 3 on an axis of 6 give 3..6. A selection wholly beyond the axis gives first > last,
// so loops over it do nothing.
Span spanOf(int lo, int hi, int count) {
    return {std::max(1, std::min(lo, hi)), std::min(count, std::max(lo, hi))};
}

template <class Op> void forPoints(std::vector<uint8_t> &steps, int first, int last, Op op) {
    for (int r = first; r <= last; ++r)
        steps[size_t(r - 1)] = op(steps[size_t(r - 1)], r);
}

} // namespace

std::vector<uint8_t> axisSteps(const Image &image, const MapBlock &b, Axis a) {
    std::vector<uint8_t> steps;
    for (int r = 1; r <= pointCount(b, a); ++r)
        steps.push_back(uint8_t(image.byte(stepByte(b, a, r))));
    return steps;
}

std::vector<int> axisPoints(const std::vector<uint8_t> &steps) {
    std::vector<int> points;
    int sum = 0;
    for (uint8_t s : steps) {
        // Capping inside the loop turns steps 200, 100, 10 into points 200, 255, 255.
        sum = std::min(kMaxPoint, sum + s);
        points.push_back(sum);
    }
    return points;
}

uint8_t resolutionStep(int v) {
    // Position 4 gives 1 << 3 = 8; the shift stops at 7 so that the result stays within a byte.
    return v <= 0 ? 0 : uint8_t(1 << std::min(v - 1, 7));
}

std::optional<int> resolutionOf(std::span<const uint8_t> steps) {
    if (steps.empty() || std::any_of(steps.begin(), steps.end(), [&](uint8_t s) { return s != steps[0]; }))
        return std::nullopt;
    // Tries each bar position in turn; a common step of 3 matches none.
    for (int v = 0; v <= 8; ++v)
        if (resolutionStep(v) == steps[0]) return v;
    return std::nullopt;
}

uint8_t halvedStep(uint8_t step, int point) {
    // In the default rounding mode halves go to the even number: 3 becomes 2 (from 1.5) and 5 also
    // becomes 2 (from 2.5).
    if (step >= 2) return uint8_t(std::nearbyint(step / 2.0));
    // A step of 1 stays 1 after the first point, since 0 would make two points coincide.
    return point == 1 ? 0 : step;
}

uint8_t doubledStep(uint8_t step) {
    if (step == 0) return 1;
    if (step >= kLargestStep) return step;
    return uint8_t(step * 2);
}

void applyAxisTool(std::vector<uint8_t> &steps, Axis axis, AxisTool tool, int lo, int hi) {
    const int count = int(steps.size());
    Span s = spanOf(lo, hi, count);
    // Selecting 2..4 of 6 works on steps 3..5; selecting only the last point leaves an empty span.
    // The vector keeps its length, so no point is added.
    if (tool == AxisTool::Insert) s = {s.first + 1, std::min(count, s.last + 1)};
    forPoints(steps, s.first, s.last, [&](uint8_t step, int r) -> uint8_t {
        // Decrease turns a first load step of 30 into 29, but a first rpm step of 30 into 15.
        const bool start = axis == Axis::Load && r == 1;
        switch (tool) {
        case AxisTool::Decrease:
            return start ? uint8_t(std::max(0, step - 1)) : halvedStep(step, r);
        case AxisTool::Increase:
            return start ? uint8_t(std::min(255, step + 1)) : doubledStep(step);
        case AxisTool::Insert:
            return halvedStep(step, r);
        }
        return step;
    });
}

bool applyAxisKey(std::vector<uint8_t> &steps, int keyCode, int lo, int hi) {
    const auto halve = [](uint8_t step, int r) { return halvedStep(step, r); };
    const auto twice = [](uint8_t step, int) { return doubledStep(step); };
    const int count = int(steps.size());
    const Span s = spanOf(lo, hi, count);
    switch (keyCode) {
    case 'A':
        forPoints(steps, s.first, s.last, halve);
        return true;
    case 'S':
        forPoints(steps, s.first, s.last, twice);
        return true;
    case 'Q':
        forPoints(steps, s.first, s.last, halve);
        // Starts after the clamped selection, so no step is both halved and doubled: 16, 16, 16,
        // 16 with point 2 selected becomes 16, 8, 32, 32.
        forPoints(steps, s.last + 1, count, twice);
        return true;
    case 'W':
        forPoints(steps, s.first, s.last, twice);
        forPoints(steps, s.last + 1, count, halve);
        return true;
    default:
        return false;
    }
}

uint8_t repairedStep(uint8_t step) {
    if (step == 0) return 0;
    uint8_t power = kLargestStep;
    // Halves down from 128 until the power fits: 100 gives 64, 200 gives 128 at once.
    while (power > step)
        power = uint8_t(power / 2);
    return power;
}

bool repairAxis(Image &image, const MapBlock &b, Axis a) {
    bool corrected = false;
    // A block without its place (layout not defined yet) would repair settings bytes.
    if (b.base <= 0) return corrected;
    for (int r = 1; r <= pointCount(b, a); ++r) {
        if (a == Axis::Load && r == 1) continue;
        const int i = stepByte(b, a, r);
        const uint8_t step = uint8_t(image.byte(i));
        const uint8_t repaired = repairedStep(step);
        if (repaired == step) continue;
        // Effects 0 means no undo snapshot and no fast write, so a repair does not appear as a
        // user's edit.
        image.edit(i, repaired, 0);
        corrected = true;
    }
    return corrected;
}

MapBlock fuelMapBlock() {
    const SettingsState &s = settingsState();
    // The base and the counts come from two different states and are copied, so fetch the block
    // again after the layout changes.
    return {core::state().Fuel_3D_base, s.Fuel_3D_cols, s.Fuel_3D_rows};
}

MapBlock ignitionMapBlock() {
    const SettingsState &s = settingsState();
    return {core::state().Ign_3D_base, s.Ign_3D_cols, s.Ign_3D_rows};
}

} // namespace image
