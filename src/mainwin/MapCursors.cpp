// The engine's operating point on the maps: on the 3-D maps the marker, the frame of the
// live block and the live cells; on the 2-D tables and PWM maps the frame on the row of
// the point. Break-points come from the image, the grids' geometry as the grids lie now.
#include <array>
#include <cmath>

#include "core/Numbers.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/CursorFrame.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logging/MapAxisPoints.h"
#include "logging/OperatingPoint.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/TuningLoadLists.h"
#include "project/ProjectDocument.h"
#include "ui/Grid.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {
using namespace logging;
namespace {

const QColor kCursorOnCell(0, 255, 0);
const QColor kCursorOffCell(255, 0, 0);
const QColor kCursorClickFrame(255, 255, 0);
const QColor kCursorLiveFrame(255, 0, 0);
constexpr int kNarrowCellWindowByte = 185, kNarrowCellWindowBit = 6;

// The grid as it is now: the re-layout moves and resizes the grids.
GridGeometry cursorGridGeometry(const ui::Grid &g) {
    GridGeometry geo{g.left(), g.top(), g.width(), g.height(), g.cols(), g.rows(), {}, {}, {}};
    geo.colPos = [&g](int c) -> std::optional<int> {
        if (c < 0 || c >= g.cols()) return std::nullopt;
        return g.colPos(c);
    };
    geo.rowPos = [&g](int r) -> std::optional<int> {
        if (r < 0 || r >= g.rows()) return std::nullopt;
        return g.rowPos(r);
    };
    if (g.cols() > 2) geo.col2Width = g.colWidth(2);
    return geo;
}

// A 3-D map's controls, its size and load in the image, and its live cells.
struct CursorMap {
    MapKind kind;
    const ui::Grid &grid;
    ui::Shape &marker;
    // Bottom, top, left and right edge.
    std::array<ui::Shape *, 4> bars;
    ui::CommandButton &plus, &minus;
    int cols, rows;
    int loadSlot;
    int16_t &col, &row, &colEnd, &rowEnd;
};

// The parts a cursor is drawn over and with.
struct CursorParts {
    OperatingPointMarks &marks;
    const Tools3DControls &tools;
    const TableGrids &grids;
};

CursorMap cursorMapOf(const CursorParts &parts, MapKind kind) {
    const image::SettingsState &s = image::settingsState();
    LiveCellBlock &cells = logging::liveRows().cells;
    OperatingPointMarks &m = parts.marks;
    const Tools3DControls &tools = parts.tools;
    if (kind == MapKind::Ignition)
        return {
            kind,
            parts.grids.ignition3d,
            m.Curser_IGN,
            {&m.IGN_Curser_frame[0], &m.IGN_Curser_frame[1], &m.IGN_Curser_frame[2], &m.IGN_Curser_frame[3]},
            tools.plus_3D[1],
            tools.minus_3D[1],
            s.Ign_3D_cols,
            s.Ign_3D_rows,
            s.Slot_Ign_load,
            cells.Live_cell_ign_col,
            cells.Live_cell_ign_row,
            cells.Live_cell_ign_col_end,
            cells.Live_cell_ign_row_end};
    return {
        kind,
        parts.grids.fuel3d,
        m.Curser_3dfuel,
        {&m.FUEL_Curser_frame[0], &m.FUEL_Curser_frame[1], &m.FUEL_Curser_frame[2], &m.FUEL_Curser_frame[3]},
        tools.plus_3D[2],
        tools.minus_3D[2],
        s.Fuel_3D_cols,
        s.Fuel_3D_rows,
        s.Slot_Fuel_load,
        cells.Live_cell_fuel_col,
        cells.Live_cell_fuel_row,
        cells.Live_cell_fuel_col_end,
        cells.Live_cell_fuel_row_end};
}

// The live block's size chosen on the fuel page: 1x1, 2x2 or 3x3.
BlockSize cursorBlockSize(const Tools3DControls &tools) {
    if (tools.Update_size_Option.byIndex(1).value()) return BlockSize(1);
    if (tools.Update_size_Option.byIndex(2).value()) return BlockSize(2);
    return BlockSize(3);
}

void placeCursorOn(const CursorParts &parts, MapKind kind, int col, int row, double partOfCol,
                   double partOfRow) {
    const CursorMap c = cursorMapOf(parts, kind);
    const CursorPlacement p = placeCursor(cursorGridGeometry(c.grid), kind, cursorBlockSize(parts.tools), col,
                                          row, partOfCol, partOfRow, c.cols, c.rows);
    if (p.marker) {
        c.marker.setLeft(p.marker->first);
        c.marker.setTop(p.marker->second);
    }
    const QColor frame = logging::logView().Click_data_mode ? kCursorClickFrame : kCursorLiveFrame;
    for (ui::Shape *bar : c.bars) {
        bar->setVisible(true);
        bar->setBackColor(frame);
    }
    c.col = int16_t(p.cells.col);
    c.row = int16_t(p.cells.row);
    if (p.cells.colEnd) c.colEnd = int16_t(*p.cells.colEnd);
    if (p.cells.rowEnd) c.rowEnd = int16_t(*p.cells.rowEnd);
    for (size_t i = 0; i < c.bars.size(); ++i)
        if (const std::optional<TwipsRect> &r = p.bars[i])
            c.bars[i]->move(r->left, r->top, r->width, r->height);
}

// Finds the point among the map's break-points, colours the marker by its closeness to a
// cell with the live-adjust buttons, and places it.
void showMapCursor(const CursorParts &parts, MapKind kind, double threshold) {
    const CursorMap c = cursorMapOf(parts, kind);
    const CurrentSignalValue &now = project::document().log().Current_signal_value;
    const double load = mapLoad(project::document().log(), c.loadSlot, now, kind);
    // A point that is no number (a sensor without a usable definition) has no place.
    if (!std::isfinite(now.RPM) || !std::isfinite(load)) {
        c.marker.setVisible(false);
        return;
    }
    const image::Image image = image::pcImage();
    const image::MapBlock block =
        kind == MapKind::Ignition ? image::ignitionMapBlock() : image::fuelMapBlock();
    const AxisPoint col = rpmAxisPoint(rpmBreakPoints(image, block), now.RPM, kind);
    const AxisPoint row =
        loadAxisPoint(loadBreakPoints(project::document().log(), image, block, c.loadSlot), load, kind);
    c.marker.setVisible(true);
    const bool near = onCell(col, row, threshold);
    c.marker.setBackColor(near ? kCursorOnCell : kCursorOffCell);
    // While a transfer or a tool runs the buttons stay as they are.
    if (!near || parts.tools.plus_3D[0].enabled()) {
        c.plus.setEnabled(near);
        c.minus.setEnabled(near);
    }
    OperatingPointMarks &marks = parts.marks;
    if (kind == MapKind::Ignition)
        marks.Set_IGN_Curser(col.index, row.index, col.fraction, row.fraction);
    else
        marks.Set_FUEL_Curser(col.index, row.index, col.fraction, row.fraction);
}

// A load entry without a row hides the frame rather than leave it on a stale row.
void markRow(const ui::Grid &grid, ui::Shape &frame, const std::optional<RowMark> &mark, bool pwmMap1) {
    if (!mark) {
        frame.setVisible(false);
        return;
    }
    frame.setBackColor(kCursorOffCell);
    frame.setVisible(true);
    if (const auto at = rowFrameAt(cursorGridGeometry(grid), *mark, pwmMap1)) {
        frame.setLeft(at->first);
        frame.setTop(at->second);
    }
}

} // namespace

void OperatingPointMarks::Set_IGN_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol,
                                         double tmp_PartOfRow) {
    placeCursorOn({*this, tools3d_, grids_}, MapKind::Ignition, tmp_Col, tmp_Row, tmp_PartOfCol,
                  tmp_PartOfRow);
}

void OperatingPointMarks::Set_FUEL_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol,
                                          double tmp_PartOfRow) {
    placeCursorOn({*this, tools3d_, grids_}, MapKind::Fuel, tmp_Col, tmp_Row, tmp_PartOfCol, tmp_PartOfRow);
}

void OperatingPointMarks::showOperatingPoint() {
    const CurrentSignalValue &now = project::document().log().Current_signal_value;
    const image::SettingsState &s = image::settingsState();
    const double threshold =
        cellNearThreshold(image::Get_CardByte_bit(kNarrowCellWindowByte, kNarrowCellWindowBit) == 1);
    const LoadListEntries entries = tuningLoadListEntries();
    const TableGrids &grids = grids_;

    // PWM map 1 on tab 0, maps 2..4 on tabs 2..4; the compensation's tab has no row.
    const int pwmTab = pwm_.shownPage();
    if (pwmTab == 0 || (pwmTab >= 2 && pwmTab <= 4)) {
        const int map = pwmTab == 0 ? 1 : pwmTab;
        markRow(grids.pwm.byIndex(map), Curser_PWM.byIndex(map),
                pwmRowMark(entries.pwm[size_t(map - 1)], now), map == 1);
    }

    const int ignitionTab = ignition_.shownPage();
    if (ignitionTab == 0) showMapCursor({*this, tools3d_, grids_}, MapKind::Ignition, threshold);
    if (ignitionTab == 1)
        markRow(grids.ignition2nd, Curser_IGN_2nd, ignition2ndRowMark(entries.ignition2nd, now), false);

    const int fuelTab = fuel_.shownPage();
    if (fuelTab == 0) showMapCursor({*this, tools3d_, grids_}, MapKind::Fuel, threshold);
    if (fuelTab == 1)
        markRow(grids.fuelMap, Curser_fuel_table.byIndex(1), fuelTableRowMark(s.Slot_Fuel_comp1, now), false);
    if (fuelTab == 2)
        markRow(grids.fuelRpm, Curser_fuel_table.byIndex(2), fuelTableRowMark(s.Slot_Fuel_comp2, now), false);
    if (fuelTab == 4) markRow(grids.lambda, Curser_fuel_table.byIndex(3), lambdaRowMark(now), false);
}

} // namespace mainwin
