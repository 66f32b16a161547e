// The map block's axis rules: capped running sums, the resolution steps, halving and
// doubling, the axis tools and the rpm keys.
#include <gtest/gtest.h>

#include "image/MapBlock.h"

namespace {

using image::Axis;
using image::AxisTool;
using Steps = std::vector<uint8_t>;

// Checks the arithmetic of a map's two axes without an image. A block of start byte, columns and
// rows yields byte places, and plain step vectors go through the point sums and the editing calls.
// An axis is stored as steps and its points are their running sums, so changing one step also
// moves the points after it. applyAxisTool and applyAxisKey edit the vector in place.
TEST(MapBlock, StepPlacesFollowTheCounts) {
    const image::MapBlock fuel{256, 19, 18};
    EXPECT_EQ(fuel.rpmStep(1), 257);
    EXPECT_EQ(fuel.rpmStep(19), 275);
    EXPECT_EQ(fuel.rowCountByte(), 276);
    EXPECT_EQ(fuel.loadStep(1), 277);
    EXPECT_EQ(image::stepByte(image::MapBlock{653, 11, 18}, Axis::Load, 18), 653 + 11 + 1 + 18);
}

TEST(MapBlock, PointsAreRunningSumsCappedAt255) {
    struct Case {
        Steps steps;
        std::vector<int> points;
    };
    // In the second row 128 + 128 = 256 is cut to 255, and the later steps 1 and 0 leave it there.
    const Case cases[] = {
        {{4, 4, 2, 0, 8}, {4, 8, 10, 10, 18}},
        {{128, 128, 1, 0}, {128, 255, 255, 255}},
        {{255, 3}, {255, 255}}, // a first load step may hold any value
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(image::axisPoints(c.steps), c.points);
}

TEST(MapBlock, ResolutionStepsArePowersOfTwoFromZero) {
    // Above 0, index v stands for 1 << (v - 1), so 8 gives 128, the largest power of two in a
    // byte.
    const int expected[] = {0, 1, 2, 4, 8, 16, 32, 64, 128};
    for (int v = 0; v <= 8; ++v)
        EXPECT_EQ(image::resolutionStep(v), expected[v]) << v;
}

TEST(MapBlock, HalvingAndDoublingKeepStepsInAByte) {
    struct Case {
        uint8_t step;
        int point;
        uint8_t halved, doubled;
    };
    // A step of 1 halves to 0 at point 1 but stays 1 at point 2, which keeps that point apart from
    // the one before it. Doubling lifts 0 to 1, since twice 0 would never grow, and leaves 128 and
    // 200 alone because twice either overflows a byte.
    const Case cases[] = {
        {0, 1, 0, 1},  {1, 1, 0, 2}, {1, 2, 1, 2},      {0, 5, 0, 1},
        {8, 3, 4, 16}, {2, 1, 1, 4}, {128, 4, 64, 128}, {200, 2, 100, 200},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(image::halvedStep(c.step, c.point), c.halved) << int(c.step) << " at " << c.point;
        EXPECT_EQ(image::doubledStep(c.step), c.doubled) << int(c.step);
    }
}

TEST(MapBlock, AxisToolsChangeTheSelectedPointsOnly) {
    struct Case {
        const char *what;
        Axis axis;
        AxisTool tool;
        int lo, hi;
        Steps before, after;
    };
    const Steps eights(6, 8);
    // Insert halves the steps one place after the selection: 3..3 turns step 4 from 8 into 4, and
    // 6..6 of six points finds nothing to halve. The first load step is a start value, so Decrease
    // and Increase move it by one, within 0 and 255.
    const Case cases[] = {
        {"insert after point 3", Axis::Rpm, AxisTool::Insert, 3, 3, eights, {8, 8, 8, 4, 8, 8}},
        {"decrease points 2-3", Axis::Rpm, AxisTool::Decrease, 2, 3, eights, {8, 4, 4, 8, 8, 8}},
        {"an upward selection", Axis::Rpm, AxisTool::Decrease, 3, 2, eights, {8, 4, 4, 8, 8, 8}},
        {"insert at the last point", Axis::Rpm, AxisTool::Insert, 6, 6, eights, eights},
        {"insert after the last two", Axis::Rpm, AxisTool::Insert, 5, 6, eights, {8, 8, 8, 8, 8, 4}},
        {"rpm point 1 of step 1", Axis::Rpm, AxisTool::Decrease, 1, 2, {1, 1, 0}, {0, 1, 0}},
        {"increase 128 and 0", Axis::Rpm, AxisTool::Increase, 1, 2, {128, 0, 4}, {128, 1, 4}},
        {"load start lowered, the rest halved", Axis::Load, AxisTool::Decrease, 1, 3, {5, 8, 16}, {4, 4, 8}},
        {"load start 0 stays", Axis::Load, AxisTool::Decrease, 1, 1, {0, 8}, {0, 8}},
        {"load start raised", Axis::Load, AxisTool::Increase, 1, 2, {7, 8}, {8, 16}},
        {"load start 255 stays", Axis::Load, AxisTool::Increase, 1, 1, {255, 8}, {255, 8}},
        {"load insert never touches the start", Axis::Load, AxisTool::Insert, 1, 1, {9, 8, 8}, {9, 4, 8}},
        {"the header row is no point", Axis::Rpm, AxisTool::Decrease, 0, 1, {8, 8}, {4, 8}},
    };
    for (const Case &c : cases) {
        Steps steps = c.before;
        image::applyAxisTool(steps, c.axis, c.tool, c.lo, c.hi);
        EXPECT_EQ(steps, c.after) << c.what;
    }
}

TEST(MapBlock, RpmKeysHalveAndDoubleTheSelectionAndWhatFollows) {
    struct Case {
        int key;
        int lo, hi;
        Steps before, after;
        bool known;
    };
    // A and S change the selection alone. Q halves it and doubles what follows, so point 2 of four
    // eights gives 8, 4, 16, 16; W does the reverse, and a following 1 stays 1.
    const Case cases[] = {
        {'A', 1, 1, {1, 1, 8}, {0, 1, 8}, true},
        {'A', 2, 2, {1, 1, 8}, {1, 1, 8}, true},
        {'S', 1, 2, {128, 0, 8}, {128, 1, 8}, true},
        {'Q', 2, 2, {8, 8, 8, 8}, {8, 4, 16, 16}, true},
        {'Q', 4, 4, {8, 8, 8, 8}, {8, 8, 8, 4}, true},
        {'W', 1, 2, {8, 8, 8, 1}, {16, 16, 4, 1}, true},
        {'Z', 1, 2, {8, 8}, {8, 8}, false},
    };
    for (const Case &c : cases) {
        Steps steps = c.before;
        EXPECT_EQ(image::applyAxisKey(steps, c.key, c.lo, c.hi), c.known) << char(c.key);
        EXPECT_EQ(steps, c.after) << char(c.key) << " on " << c.lo << ".." << c.hi;
    }
}

} // namespace
