/*
 * Looks up fixed sizes by row and column count and returns them without touching a grid. Both
 * functions settle the height before the width, because a grid at its full width may then have a
 * strip taken off that height.
 */
#include "mainwin/MapGridSizes.h"

namespace mainwin {
namespace {

constexpr int kWideCut = 240; // a grid at its full width loses its scroll bar's height
constexpr int kTabMargin = 200;
constexpr int kBelowGrid = 1150;

// A width that fills the tab less the margin until the tab passes `over`.
struct WidthRule {
    int cols, over, full;
    bool cutsHeight;
};

} // namespace

GridSize fuelGridSize(int cols, int rows, int W, int H, int T) {
    GridSize s;
    switch (rows) {
    case 11:
        s.height = 2500;
        break;
    case 13:
        s.height = 3100;
        break;
    case 16:
        s.height = 3700;
        break;
    case 18:
        s.height = 4100;
        break;
    case 21:
        // On a lower tab set the height follows the tools instead: T = 5000 gives 3850.
        s.height = H > 7630 ? 4400 : T - kBelowGrid;
        break;
    case 25:
        s.height = H > 8990 ? 5200 : T - kBelowGrid;
        break;
    default:
        break;
    }
    if (cols == 11) s.width = 6250;
    if (cols == 13) s.width = 7300;
    static constexpr WidthRule rules[] = {{16, 9400, 8800, false},
                                          {18, 9900, 9800, false},
                                          {19, 10400, 10300, true},
                                          {21, 11500, 11350, true},
                                          {25, 13500, 13350, true}};
    // The column counts in the rules are distinct, so at most one rule applies.
    for (const WidthRule &r : rules) {
        if (r.cols != cols) continue;
        if (W > r.over) {
            s.width = r.full;
            // With 19 columns, 21 rows and H = 8000, W = 10401 gives 10300 by 4160, while W =
            // 10400 gives 10200 by 4400.
            if (r.cutsHeight && s.height) *s.height -= kWideCut;
        } else {
            s.width = W - kTabMargin;
        }
    }
    return s;
}

GridSize ignitionGridSize(int cols, int rows, int W) {
    GridSize s;
    if (rows == 11) s.height = 2920;
    if (rows == 13) s.height = 3050;
    if (rows == 18) s.height = 4100;
    if (cols == 11) s.width = 6400;
    if (cols == 15) s.width = 8500;
    if (cols == 18) {
        if (W > 10255) {
            s.width = 10100;
            // A row count without a rule has no height to cut; 18 rows end at 3860.
            if (s.height) *s.height -= kWideCut;
        } else {
            s.width = W - kTabMargin;
        }
    }
    return s;
}

} // namespace mainwin
