// What a 3-D map cell shows: the cell places, the step repair, the value texts, the
// colour schemes and the verify deviation.
#include <gtest/gtest.h>

#include "image/MapBlock.h"
#include "image/MapCellRules.h"

namespace {

using image::Axis;

// Checks how a map cell is found, repaired and shown. Cell places come from the block's counts
// alone, while the axis repair works through an Image on a byte array and a second array of marks.
// Texts and colours are pure functions of a byte or percentage, and the packed colours are split
// into Rgb so that a failed comparison shows its channels. For the verify colours the deviation is
// computed first and then passed on with a limit.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};
Rgb rgbOf(image::PackedColor c) {
    return {image::redOf(c), image::greenOf(c), image::blueOf(c)};
}
// gtest finds this operator through the type's namespace; without it a failure would print the
// struct's raw bytes.
std::ostream &operator<<(std::ostream &os, const Rgb &c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

TEST(MapCellRules, CellsFollowBothAxesRowByRow) {
    const image::MapBlock fuel{256, 19, 18};
    EXPECT_EQ(fuel.cellByte(1, 1), 256 + 19 + 18 + 2);
    EXPECT_EQ(fuel.cellByte(18, 19), 636) << "the block's last byte";
    // With one column each row moves the place by a single byte, so row 5 lies 4 bytes after row
    // 1.
    EXPECT_EQ(image::MapBlock({46, 1, 5}).cellByte(5, 1), 46 + 1 + 5 + 2 + 4);
}

TEST(MapCellRules, StepsRoundDownToPowersOfTwo) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1},    {2, 2},     {3, 2},
                                         {6, 4}, {100, 64}, {128, 128}, {255, 128}};
    for (auto [step, repaired] : cases)
        EXPECT_EQ(image::repairedStep(uint8_t(step)), repaired) << step;
}

TEST(MapCellRules, AxisRepairIsUnmarkedAndSparesTheFirstLoadStep) {
    image::Bytes bytes{}, marks{};
    // img works on these arrays themselves, so bytes written after this line are seen by the
    // repair.
    image::Image img(bytes, &marks);
    const image::MapBlock block{256, 5, 3};
    const uint8_t rpm[] = {4, 4, 3, 0, 8};
    for (int i = 0; i < 5; ++i)
        bytes[size_t(block.rpmStep(i + 1))] = rpm[i];
    bytes[size_t(block.loadStep(1))] = 3;
    bytes[size_t(block.loadStep(2))] = 4;

    EXPECT_TRUE(image::repairAxis(img, block, Axis::Rpm));
    // Only the 3 is no power of two and drops to 2; the 0 is valid and stays.
    EXPECT_EQ(image::axisSteps(img, block, Axis::Rpm), (std::vector<uint8_t>{4, 4, 2, 0, 8}));
    EXPECT_FALSE(image::repairAxis(img, block, Axis::Load)) << "a first load step of 3 stays";
    EXPECT_EQ(bytes[size_t(block.loadStep(1))], 3);
    bytes[size_t(block.loadStep(2))] = 3;
    EXPECT_TRUE(image::repairAxis(img, block, Axis::Load));
    EXPECT_EQ(bytes[size_t(block.loadStep(2))], 2);
    // A repair changes bytes without leaving a mark, so it does not show up as an edit.
    EXPECT_EQ(marks, image::Bytes{});
}

TEST(MapCellRules, ABlockWithoutItsPlaceRepairsNothing) {
    // Before the layout is defined the block would lie over the first settings bytes.
    image::Bytes bytes{}, marks{};
    image::Image img(bytes, &marks);
    // With start 0 this byte would be rpm step 2, and a repair would turn 0x81 (129) into 128.
    bytes[2] = 0x81;
    EXPECT_FALSE(image::repairAxis(img, image::MapBlock{0, 5, 3}, Axis::Rpm));
    EXPECT_EQ(bytes[2], 0x81);
}

TEST(MapCellRules, ValueTexts) {
    // Two scales meet at 25: bytes 1 to 24 read as 1 + 0.06 x byte, so 24 gives 2.44, and from 25
    // on as byte / 10. Byte 0 is a plain zero, not 1.0.
    const std::pair<int, const char *> fuel[] = {
        {0, "0.0"}, {1, "1.06"}, {24, "2.44"}, {25, "2.5"}, {255, "25.5"}};
    for (auto [b, text] : fuel)
        EXPECT_EQ(image::fuelCellText(uint8_t(b)), QString(text)) << b;
    EXPECT_EQ(image::ignitionCellText(255), "51.0");
    EXPECT_EQ(image::ignitionCellText(0), "0.0");
}

TEST(MapCellRules, SchemeColours) {
    struct Case {
        const char *name;
        image::PackedColor color;
        Rgb expected;
    };
    // The ms scheme turns from blue to red between 124 and 125, and its swatches equal its two
    // ends. Grey is 255 - v / 2 with halves going to even: 254.5 and 253.5 both give 254. Duty
    // above 100 leaves the gradient for full red.
    const Case cases[] = {
        {"ms 0", image::msColor(0), {125, 125, 255}},
        {"ms 124", image::msColor(124), {249, 249, 255}},
        {"ms 125", image::msColor(125), {255, 245, 245}},
        {"ms 255", image::msColor(255), {255, 115, 115}},
        {"ms low swatch", image::msSwatches().low, {125, 125, 255}},
        {"ms high swatch", image::msSwatches().high, {255, 115, 115}},
        {"grey 0", image::greyColor(0), {255, 255, 255}},
        {"grey 1", image::greyColor(1), {254, 254, 254}},
        {"grey 3", image::greyColor(3), {254, 254, 254}},
        {"grey 255", image::greyColor(255), {128, 128, 128}},
        {"duty 0", image::dutyColor(0), {154, 154, 255}},
        {"duty 50", image::dutyColor(50), {255, 254, 254}},
        {"duty 100", image::dutyColor(100), {255, 154, 154}},
        {"duty 101", image::dutyColor(101), {255, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rgbOf(c.color), c.expected) << c.name;
}

TEST(MapCellRules, DutyCountsTenthsOfMsAndDoublesSemiSequential) {
    // At 6000 rpm two turns take 20 ms, so 100 tenths, or 10 ms, are 50 %; the false flag doubles
    // that to 100 %.
    EXPECT_EQ(image::dutyPercent(100, 6000, true), 50);
    EXPECT_EQ(image::dutyPercent(100, 6000, false), 100);
    EXPECT_EQ(image::dutyPercent(20, 6000, true), 10) << "byte 20 counts as 2.0 ms";
    EXPECT_EQ(image::dutyPercent(1, 1000, false), 0) << "doubled after the truncation";
}

TEST(MapCellRules, VerifyDeviation) {
    struct Case {
        double pc, bx;
        int limit;
        double p;
        std::optional<Rgb> color;
    };
    // The deviation is (pc - bx) / pc in percent, so 10.0 against 10.5 is -5. A pc of 0 cannot be
    // divided by and gives -999 or 999 instead. The limit itself already counts as large: -5 is
    // small at limit 6 and large at limit 5.
    const Case cases[] = {
        {10.0, 10.5, 6, -5.0, Rgb{255, 255, 128}}, // small rich
        {10.0, 10.5, 5, -5.0, Rgb{255, 224, 0}},   // large rich
        {0.0, 3.0, 6, -999, Rgb{255, 224, 0}},     {0.0, 0.0, 6, 999, Rgb{5, 208, 255}},
        {10.0, 9.5, 6, 5.0, Rgb{160, 255, 255}},   {10.0, 10.0, 6, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const double p = image::deviationPercent(c.pc, c.bx);
        EXPECT_DOUBLE_EQ(p, c.p) << c.pc << " " << c.bx;
        const auto color = image::deviationColor(p, c.limit);
        EXPECT_EQ(color.has_value(), c.color.has_value());
        if (color && c.color) {
            EXPECT_EQ(rgbOf(*color), *c.color) << c.pc << " " << c.bx << " " << c.limit;
        }
    }
}

} // namespace
