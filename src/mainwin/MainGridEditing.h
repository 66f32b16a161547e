#pragma once
// The main window's grids share one way of editing their image (typed cells marked,
// pasted cells not) and of committing an edit: Enter sends the marked bytes to an
// online box (after a second of quiet) and redraws every view; a paste redraws only.
#include "mainwin/BoostProgMain.h"
#include "ui/Grid.h"

namespace mainwin {

// Installs `rules` on `grid` with the main window's commit. A commit of the rules
// runs first (the grids that do more on Enter); a paste action of the rules replaces
// the redraw.
void editMainGrid(BoostProgMain &window, ui::Grid &grid, ui::Grid::Editing rules);

} // namespace mainwin
