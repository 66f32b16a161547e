#pragma once
// The main window's grids commit an edit one way: Enter sends the marked bytes to an
// online box (after a second of quiet) and redraws every view; a paste redraws only.
#include "image/TableBlock.h"
#include "mainwin/MainPartTypes.h"
#include "ui/Grid.h"

namespace mainwin {

// Installs `rules` on `grid` for `block` with the main window's commit. A commit of the
// rules runs first (the grids that do more on Enter); a paste action of the rules
// replaces the redraw.
void editMainGrid(MainShell &window, ui::Grid &grid, const image::TableBlock &block, ui::Grid::Editing rules);

} // namespace mainwin
