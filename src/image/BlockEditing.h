#pragma once
// The one way a grid edits a table of its window's image: the table's cells, codec and
// typing keys, typed cells stored marked and pasted ones as the grid's rules ask, a
// typed text without a byte keeping its byte marked. What Enter does beyond that is
// the window's.
#include <functional>

#include "image/TableBlock.h"
#include "ui/Grid.h"

namespace image {

// Installs `rules` on `grid` with the cells, codec and keys of `block` and `commit` as
// the Enter step.
void editBlock(ui::Grid &grid, const TableBlock &block, ui::Grid::Editing rules,
               std::function<void()> commit);

} // namespace image
