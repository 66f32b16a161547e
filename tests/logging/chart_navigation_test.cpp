// The log chart's navigation arithmetic: zoom, scroll, the compare log's slide and
// the drag zoom, with their rounding (halves to even) and bounds.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "logging/ChartNavigation.h"

namespace {

using logging::ViewWindow;

// One text for the four bounds lets a single comparison cover the window, and a failure prints
// both windows in full.
std::string text(const ViewWindow &w) {
    return std::to_string(w.start) + ".." + std::to_string(w.stop) + " / " + std::to_string(w.compareStart) +
           ".." + std::to_string(w.compareStop);
}

// One table row: run is applied to before, and the result must equal after. std::function lets
// lambdas with captured button states share the table with plain ones.
struct Step {
    const char *what;
    std::function<ViewWindow(const ViewWindow &)> run;
    ViewWindow before, after;
};

TEST(ChartNavigation, ZoomScrollAndMoveKeepTheirBounds) {
    using namespace logging;
    constexpr int rows = 100;
    auto in = [](const ViewWindow &w) { return zoomIn(w, rows); };
    auto out = [](const ViewWindow &w) { return zoomOut(w, rows); };
    // The flag picks the step: true moves by an eighth of the shown rows, false by a sixty-fourth.
    auto left = [](bool button) {
        return [button](const ViewWindow &w) { return scrollLeft(w, rows, button); };
    };
    auto right = [](bool button) {
        return [button](const ViewWindow &w) { return scrollRight(w, rows, button); };
    };
    // Row counts include both ends, so 26..75 is 50 rows and zooming out adds 25 on either side.
    // The compare bounds take over the change of the main bounds after limiting: 150..160 becomes
    // 100..101, a change of -50 and -59, which turns 1..2 into -49..-57. Scrolling keeps the span
    // and leaves the compare window alone; 3..82 would move by 10 but stops after 2, at 1..80.
    // Steps round half to even: 4 / 8 gives 0, and so does 64 / 128.
    const Step steps[] = {
        {"zoom in on 1..2", in, {1, 2, 1, 2}, {2, 3, 2, 3}},
        {"zoom in on 2..3 stays", in, {2, 3, 2, 3}, {2, 3, 2, 3}},
        {"zoom in halves about the middle", in, {1, 100, 1, 100}, {26, 75, 26, 75}},
        {"zoom in on the last two rows: the span wins", in, {99, 100, 5, 6}, {100, 101, 6, 7}},
        {"zoom in past Log_rows starts at Log_rows", in, {150, 160, 1, 2}, {100, 101, -49, -57}},
        {"zoom out of the whole log", out, {1, 100, 1, 100}, {1, 100, 1, 100}},
        {"zoom out doubles, halves to even", out, {40, 60, 40, 60}, {30, 70, 30, 70}},
        {"zoom out moves the compare window alike", out, {26, 75, -10, 39}, {1, 100, -35, 64}},
        {"zoom all", [](const ViewWindow &w) { return zoomAll(w, rows); }, {5, 9, -3, 1}, {1, 100, 1, 100}},
        {"left step 0 below 5 rows", left(true), {10, 13, 1, 4}, {10, 13, 1, 4}},
        {"left step n/8", left(true), {50, 89, 1, 2}, {45, 84, 1, 2}},
        {"left step stops at row 1", left(true), {3, 82, 1, 2}, {1, 80, 1, 2}},
        {"left at row 1 stays", left(true), {1, 80, 1, 2}, {1, 80, 1, 2}},
        {"right-button step 0 below 33 rows", left(false), {10, 41, 1, 2}, {10, 41, 1, 2}},
        {"right-button step n/64", left(false), {10, 42, 1, 2}, {9, 41, 1, 2}},
        {"right step n/8", right(true), {50, 90, 1, 2}, {55, 95, 1, 2}},
        {"right step stops at Log_rows", right(true), {60, 98, 1, 2}, {62, 100, 1, 2}},
        {"right at Log_rows stays", right(true), {60, 100, 1, 2}, {60, 100, 1, 2}},
        {"< Move 2 adds n/32 to both compare bounds",
         [](const ViewWindow &w) { return moveCompareLeft(w, true); },
         {1, 64, 5, 68},
         {1, 64, 7, 70}},
        {"Move 2 > subtracts, unbounded",
         [](const ViewWindow &w) { return moveCompareRight(w, true); },
         {1, 64, 1, 64},
         {1, 64, -1, 62}},
        {"right-button move n/128",
         [](const ViewWindow &w) { return moveCompareLeft(w, false); },
         {1, 64, 1, 64},
         {1, 64, 1, 64}},
    };
    for (const Step &s : steps)
        EXPECT_EQ(text(s.run(s.before)), text(s.after)) << s.what;
}

TEST(ChartNavigation, DragZoomMapsPlacesOntoTheShownRows) {
    struct Case {
        const char *what;
        double from, to, span;
        std::optional<ViewWindow> after;
    };
    // The compare window runs 10 rows ahead of the main one, and a drag has to keep that distance.
    const ViewWindow shown{1, 101, 11, 111};
    // Places count from 1500 at the left edge of the plot. A drag from 1750 to 2000 covers 0.25 to
    // 0.5 of 100 row steps, which gives 1 + 25 = 26 to 1 + 50 = 51. A drag beyond the rows starts
    // at 111, and its stop is then held to the row after the start, not to 121.
    const Case cases[] = {
        {"the whole plot", 1500, 2500, 1000, ViewWindow{1, 101, 11, 111}},
        {"a quarter to a half", 1750, 2000, 1000, ViewWindow{26, 51, 36, 61}},
        {"right to left gives the same", 2000, 1750, 1000, ViewWindow{26, 51, 36, 61}},
        {"no horizontal movement", 1800, 1800, 1000, std::nullopt},
        {"a plot of 2000 twips", 1500, 1600, 0, std::nullopt},
        {"a narrower plot", 1500, 1600, -300, std::nullopt},
        {"right of the rows: no upper bound on the start", 2600, 2700, 1000, ViewWindow{111, 112, 121, 122}},
    };
    for (const Case &c : cases) {
        const auto got = logging::dragZoom(shown, 101, c.from, c.to, c.span);
        ASSERT_EQ(got.has_value(), c.after.has_value()) << c.what;
        // The guard keeps the empty optionals from being dereferenced; the assertion above has
        // made sure that both sides agree.
        if (got) {
            EXPECT_EQ(text(*got), text(*c.after)) << c.what;
        }
    }
}

TEST(ChartNavigation, WindowsNearTheIntegerLimitsSaturate) {
    // A capture chart leaves sample numbers in the view window.
    const ViewWindow far{2000000000, INT_MAX, INT_MIN, INT_MAX};
    // The window shows 147483648 rows, so a step is 4608864. Added to INT_MAX or taken from
    // INT_MIN it would overflow, hence the bound must stay at the limit.
    EXPECT_EQ(logging::moveCompareLeft(far, true).compareStop, INT_MAX);
    EXPECT_EQ(logging::moveCompareRight(far, true).compareStart, INT_MIN);
    // The exact rows do not matter here. What must hold is a start of at least 1 and a stop after
    // it, which an overflow in the span or the sums would break.
    for (const ViewWindow &w : {logging::zoomOut(far, 6500), logging::zoomIn(far, 6500)}) {
        EXPECT_GE(w.start, 1) << text(w);
        EXPECT_GT(w.stop, w.start) << text(w);
    }
}

} // namespace
