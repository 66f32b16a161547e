/*
 * Checks how a throttle sensor's range is spread over the load axis of a map. The first test looks
 * at the computed steps alone: the low level comes first, then one power of two repeated for the
 * remaining rows. The second test writes such steps into an image and checks that the bytes around
 * them stay untouched.
 */
#include <gtest/gtest.h>

#include "ImageFixture.h"
#include "image/ThrottleAxis.h"

namespace {

struct StepCase {
    const char *what;
    int rows, low, high;
    int firstStep, step;
};

TEST(ThrottleAxis, StepIsTheSmallestPowerOfTwoThatPassesTheHighLevel) {
    // The step doubles from 1 until low + rows x step passes high. At 64 it stops even if that is
    // not enough: 11 x 64 = 704 is still below 1000.
    const StepCase cases[] = {
        {"25 + 18 x 8 = 169 stays below 230", 18, 25, 230, 25, 16},
        {"25 + 11 x 16 = 201 stays below 240", 11, 25, 240, 25, 32},
        {"a low level that already passes", 11, 100, 100, 100, 1},
        {"a falling sensor", 18, 230, 25, 230, 1},
        {"a full span of few rows needs the largest step", 11, 0, 255, 0, 32},
        {"steps stop at 64", 11, 0, 1000, 0, 64},
    };
    for (const StepCase &c : cases) {
        const std::vector<uint8_t> steps = image::throttleLoadSteps(c.rows, c.low, c.high);
        ASSERT_EQ(steps.size(), size_t(c.rows)) << c.what;
        EXPECT_EQ(steps[0], c.firstStep) << c.what;
        for (size_t j = 1; j < steps.size(); ++j)
            EXPECT_EQ(steps[j], c.step) << c.what << " step " << j + 1;
    }
}

class ThrottleAxisImage : public testing_support::ImageFixture {};

TEST_F(ThrottleAxisImage, WritesOnlyTheLoadStepsWithMarks) {
    initWith(200);
    image::Image img = image::pcImage();
    // Marks left by the setup would hide which bytes the call itself marks.
    img.clearMarks(0, 2047);
    const image::MapBlock block{256, 19, 18};
    const uint8_t before275 = uint8_t(img.byte(275)), before295 = uint8_t(img.byte(295));
    image::respaceThrottleAxis(img, block, 25, 230);
    // The load steps follow two bytes and 19 column steps: 256 + 2 + 19 = 277, up to 294 for 18
    // rows.
    EXPECT_EQ(img.byte(277), 25);
    for (int b = 278; b <= 294; ++b) {
        EXPECT_EQ(img.byte(b), 16) << b;
    }
    for (int b = 277; b <= 294; ++b)
        EXPECT_TRUE(img.marked(b)) << b;
    EXPECT_EQ(img.byte(275), before275);
    EXPECT_EQ(img.byte(295), before295);
    EXPECT_FALSE(img.marked(276));
    EXPECT_FALSE(img.marked(295));
}

} // namespace
