#pragma once
// A grid's texts as the 3-D graph reads them: a column from row 1 down and the unit its
// header row shows.
#include "image/Map3DData.h"
#include "ui/Grid.h"

namespace mainwin {

inline image::GridColumn columnOf(const ui::Grid &grid, int col) {
    image::GridColumn out;
    for (int r = 1; r < grid.rows(); ++r)
        out.push_back(col < grid.cols() ? grid.textMatrix(r, col) : QString());
    return out;
}

inline QString headerOf(const ui::Grid &grid) {
    return grid.cols() > 1 && grid.rows() > 0 ? grid.textMatrix(0, 1) : QString();
}

} // namespace mainwin
