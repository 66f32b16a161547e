// The gauge window's layout rules in twips and points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "logwin/DisplayLayout.h"

namespace {

using logwin::layOutGauges;

TEST(GaugeLayout, FontFollowsTheTighterOfWidthAndHeightButNotBelowFive) {
    // In the first two cases the height decides: for three gauges it gives about 51.3 against 56.2
    // from the width. In the third the width decides, 202.3 against 335.9. The last would give
    // less than 1, so the floor of 5 applies.
    struct Case {
        int W, H, n;
        double f;
    } cases[] = {
        {6930, 6870, 3, std::min((6930 - 750) / 110.0, (6870 - 850) / 3.0 / 27 / 1.45)},
        {6930, 6870, 16, std::min((6930 - 750) / 110.0, (6870 - 850) / 16.0 / 27 / 1.45)},
        {23000, 14000, 1, std::min((23000 - 750) / 110.0, (14000 - 850) / 1.0 / 27 / 1.45)},
        {1000, 1000, 16, 5},
    };
    for (const Case &c : cases) {
        const auto layout = layOutGauges(c.W, c.H, c.n);
        EXPECT_DOUBLE_EQ(layout.valueFont, c.f) << c.W << "x" << c.H << " n " << c.n;
        EXPECT_DOUBLE_EQ(layout.nameFont, c.f / 2);
        EXPECT_DOUBLE_EQ(layout.rowHeight, 27 * c.f);
        ASSERT_EQ(layout.lines.size(), size_t(c.n));
    }
}

TEST(GaugeLayout, LinesStackNameValueAndTheBarBelowThem) {
    const int W = 6930, H = 6870;
    const auto layout = layOutGauges(W, H, 3);
    const double h = layout.rowHeight;
    const int nameWidth = int(std::nearbyint(86.4 * layout.nameFont));
    const int rise = int(std::nearbyint(h / 5));
    // Names start one rise down because each value sits that much higher than its name, which puts
    // the first value at 0.
    int top = rise;
    for (const auto &line : layout.lines) {
        EXPECT_EQ(line.name, (logwin::GaugeBox{0, top, nameWidth, int(std::nearbyint(h))}));
        EXPECT_EQ(line.value.left, nameWidth + 50);
        EXPECT_EQ(line.value.top, top - rise);
        EXPECT_EQ(line.value.width, W - (nameWidth + 50) - 50);
        EXPECT_TRUE(line.valueWidthSet);
        EXPECT_EQ(line.bar.left, 0);
        // The bar lies below the texts, and the next value below the bar.
        EXPECT_EQ(line.bar.height, int(std::nearbyint(h / 4)));
        EXPECT_EQ(line.bar.top, top + line.name.height);
        EXPECT_GE(line.bar.top, line.value.top + line.value.height);
        // The added rise cancels the one taken off the next value's top, leaving exactly 50 twips
        // between a bar and that value.
        top = line.bar.top + line.bar.height + 50 + rise;
    }
}

TEST(GaugeLayout, NoShownChannelLaysNothingOutAndANarrowWindowKeepsTheValueWidth) {
    EXPECT_TRUE(layOutGauges(6930, 6870, 0).lines.empty());
    // The font stops at 5, so the name takes 216 and the value starts at 266; 300 - 266 - 50 is
    // -16, no usable width.
    const auto narrow = layOutGauges(300, 6870, 2);
    EXPECT_FALSE(narrow.lines[0].valueWidthSet);
}

// Offsets are taken from the window size, so 6930 by 6870 puts the button at 4530, 5670.
TEST(GaugeLayout, TheButtonSitsFromTheLowerRightCorner) {
    const auto p = logwin::startStopPlace(6930, 6870);
    EXPECT_EQ(p.left, 6930 - 2400);
    EXPECT_EQ(p.top, 6870 - 1200);
}

} // namespace
