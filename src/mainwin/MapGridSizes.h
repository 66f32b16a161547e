#pragma once
// The sizes the re-layout gives the main 3-D grids from their counts and the main tab
// set's width W and height H (twips); T is the top of the 3-D table tools. A count
// without a rule leaves that size as it was.
#include <optional>

namespace mainwin {

struct GridSize {
    std::optional<int> width, height;
};

GridSize fuelGridSize(int cols, int rows, int W, int H, int T);
GridSize ignitionGridSize(int cols, int rows, int W);

} // namespace mainwin
