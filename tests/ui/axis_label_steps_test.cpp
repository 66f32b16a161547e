#include <gtest/gtest.h>

#include "ui/AxisLabelSteps.h"

namespace {

struct Case {
    int count, most;
    std::vector<int> labelled;
};

TEST(AxisLabelSteps, BothEndsAreLabelledAndNoMoreThanFit) {
    const Case cases[] = {
        {0, 10, {}},
        {1, 10, {1}},
        {2, 10, {1, 2}},
        {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {21, 11, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}},
        // 34 load points: every fourth, the 29th too close to the last to stay.
        {34, 11, {1, 5, 9, 13, 17, 21, 25, 29, 34}},
        {22, 11, {1, 4, 7, 10, 13, 16, 19, 22}},
        {12, 11, {1, 3, 5, 7, 9, 12}},
        {5, 1, {1}},
    };
    for (const Case &c : cases) {
        const std::vector<int> got = ui::labelledBreakPoints(c.count, c.most);
        EXPECT_EQ(got, c.labelled) << c.count << " points, " << c.most << " labels";
        EXPECT_LE(int(got.size()), std::max(c.most, 1));
    }
}

TEST(AxisLabelSteps, AnAxisSeenEdgeOnKeepsOnlyItsEnds) {
    const struct {
        double share;
        int room;
    } cases[] = {{1.0, 8}, {-1.0, 8}, {0.98, 8}, {0.5, 4}, {0.21, 2}, {0.0, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(ui::floorAxisLabelRoom(c.share, 8), c.room) << c.share;
    EXPECT_EQ(ui::floorAxisLabelRoom(0.0, 1), 1);
}

TEST(AxisLabelSteps, AnAxisTurnedTowardsTheViewerStillShowsItsDepthFromAbove) {
    constexpr double kDegree = 3.14159265358979 / 180;
    const struct {
        double turn, elevation;
        int room;
    } cases[] = {
        {0, 0, 8},                 // across the view
        {90, 0, 2},                // end-on at eye level: its ends only
        {78, 25, 4},               // the maps' view: the depth of the floor still holds four
        {12, 25, 8},  {90, 90, 8}, // from straight above every floor axis lies flat
        {-78, 25, 4},
    };
    for (const auto &c : cases) {
        const double share = ui::floorAxisShownShare(std::cos(c.turn * kDegree), c.elevation * kDegree);
        EXPECT_EQ(ui::floorAxisLabelRoom(share, 8), c.room) << c.turn << " / " << c.elevation;
    }
}

} // namespace
