// The space key on CONNECT: the 3-D maps' live cells are selected and painted red, so
// the tuner finds the operating point again after the connection toggled.
#include "core/Context.h"
#include "logging/LiveRows.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"
#include "ui/Grid.h"

namespace mainwin {
namespace {

constexpr int kSpace = 32;
const QColor kLiveCell(255, 0, 0);

// A live cell outside the grid's present size (a map made smaller since) is left alone.
void markCell(ui::Grid &grid, int row, int col) {
    if (row < grid.fixedRows() || row >= grid.rows() || col < grid.fixedCols() || col >= grid.cols()) return;
    grid.setRow(row);
    grid.setCol(col);
    grid.setCellBackColor(row, col, kLiveCell);
}

} // namespace

void CommPanel::cmd_ONLINE_KeyPress(int keyAscii) {
    if (keyAscii == kSpace) markLiveCells();
}

void CommPanel::markLiveCells() {
    const logging::LiveCellBlock &s = logging::liveRows().cells;
    Map3DViewsFace &maps = main_.maps3d();
    markCell(maps.Fuel_3D_Grid, s.Live_cell_fuel_row, s.Live_cell_fuel_col);
    markCell(maps.Ignition_3D_Grid, s.Live_cell_ign_row, s.Live_cell_ign_col);
}

} // namespace mainwin
