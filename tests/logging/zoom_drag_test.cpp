// A chart's drag zoom: what a release makes of the press, the one rule of every chart.
#include <gtest/gtest.h>

#include "logging/ZoomDrag.h"
#include "ui/Chart.h"

namespace {

using logging::ZoomDrag;
using End = ZoomDrag::End;
constexpr int kLeft = ui::Chart::kLeftButton, kRight = ui::Chart::kRightButton;

// Each press is at height 40, off the edge, so only its x decides whether a drag runs. A zoom
// reports its ends in rising order: 700 to 300 comes back as 300 to 700.
TEST(ZoomDrag, AReleaseZoomsLeftToRightStaysOnTheSpotOrEnds) {
    struct Case {
        float pressX, releaseX;
        int button;
        End end;
        float from, to;
        bool runsOn;
    };
    const Case cases[] = {
        {300, 700, kRight, End::Zoom, 300, 700, false},
        {700, 300, kRight, End::Zoom, 300, 700, false}, // dragged leftwards
        {500, 500, kRight, End::Stay, 500, 500, true},  // a right click: band and origin stay
        {300, 700, kLeft, End::Done, 300, 700, false},
        {500, 500, kLeft, End::Done, 500, 500, false},
        {0, 700, kRight, End::Done, 0, 700, false}, // pressed on the edge: no drag ran
    };
    for (const Case &c : cases) {
        // A new drag for each case, since the right click leaves its drag active and would carry
        // it into the next.
        ZoomDrag drag;
        drag.press(c.pressX, 40);
        const ZoomDrag::Release r = drag.release(c.button, c.releaseX);
        EXPECT_EQ(r.end, c.end) << c.pressX << " to " << c.releaseX;
        EXPECT_EQ(r.from, c.from) << c.pressX << " to " << c.releaseX;
        EXPECT_EQ(r.to, c.to) << c.pressX << " to " << c.releaseX;
        EXPECT_EQ(drag.active(), c.runsOn) << c.pressX << " to " << c.releaseX;
    }
}

TEST(ZoomDrag, TheBandFollowsOnlyARightButtonDragThatRuns) {
    ZoomDrag drag;
    EXPECT_FALSE(drag.bandStart(kRight)) << "no press yet";
    drag.press(300, 40);
    EXPECT_EQ(drag.bandStart(kRight), 300.f);
    // The argument is a set of buttons held: the right one counts even with the left down, while
    // the left alone gives no band although the drag still runs.
    EXPECT_EQ(drag.bandStart(kRight | kLeft), 300.f);
    EXPECT_FALSE(drag.bandStart(kLeft));
    for (auto [x, y] : {std::pair(0.f, 40.f), std::pair(300.f, 0.f)}) {
        // The press at 300, 40 was never released, so the first edge press must also end a running
        // drag. Zero in either coordinate is an edge.
        drag.press(x, y);
        EXPECT_FALSE(drag.bandStart(kRight)) << "a press on the edge at " << x << ", " << y;
    }
}

} // namespace
