// The engine's operating point on the main window's maps: on the 3-D maps the marker,
// the frame of the live block and the live cells; on the 2-D tables and PWM maps the
// frame on the row of the point.
#include <cmath>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Numbers.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/CursorFrame.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logging/OperatingPoint.h"
#include "logwin/KV_Log.h"
#include "ui/Grid.h"
#include "ui/MainDisplays.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace logwin {
using namespace logging;
namespace {

const QColor kOnCell(0, 255, 0);
const QColor kOffCell(255, 0, 0);
const QColor kClickFrame(255, 255, 0);
const QColor kLiveFrame(255, 0, 0);
constexpr int kNarrowCellWindowByte = 185, kNarrowCellWindowBit = 6;

// The grid as it is now: the re-layout moves and resizes the grids.
GridGeometry geometryOf(const ui::Grid &g) {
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

struct MapSide {
    MapKind kind;
    int cols, rows;
    int loadSlot;
    int16_t &col, &row, &colEnd, &rowEnd;
};

MapSide sideOf(MapKind kind) {
    const image::SettingsState &s = image::settingsState();
    logging::LiveCellBlock &core = logging::state().liveRows.cells;
    if (kind == MapKind::Ignition)
        return {kind,
                s.Ign_3D_cols,
                s.Ign_3D_rows,
                s.Slot_Ign_load,
                core.Live_cell_ign_col,
                core.Live_cell_ign_row,
                core.Live_cell_ign_col_end,
                core.Live_cell_ign_row_end};
    return {kind,
            s.Fuel_3D_cols,
            s.Fuel_3D_rows,
            s.Slot_Fuel_load,
            core.Live_cell_fuel_col,
            core.Live_cell_fuel_row,
            core.Live_cell_fuel_col_end,
            core.Live_cell_fuel_row_end};
}

const ui::MapCursorControls &controlsOf(const ui::OperatingPointControls &c, MapKind kind) {
    return kind == MapKind::Ignition ? c.ignition : c.fuel;
}

void placeCursorOn(MapKind kind, int col, int row, double partOfCol, double partOfRow) {
    const ui::OperatingPointControls all = ui::mainDisplays().operatingPointControls();
    const ui::MapCursorControls &c = controlsOf(all, kind);
    const MapSide side = sideOf(kind);
    const CursorPlacement p = placeCursor(geometryOf(c.grid), kind, BlockSize(all.blockSize), col, row,
                                          partOfCol, partOfRow, side.cols, side.rows);
    if (p.marker) {
        c.marker.setLeft(p.marker->first);
        c.marker.setTop(p.marker->second);
    }
    const QColor frame = logging::state().Click_data_mode ? kClickFrame : kLiveFrame;
    for (ui::Shape *bar : c.bars) {
        bar->setVisible(true);
        bar->setBackColor(frame);
    }
    side.col = int16_t(p.cells.col);
    side.row = int16_t(p.cells.row);
    if (p.cells.colEnd) side.colEnd = int16_t(*p.cells.colEnd);
    if (p.cells.rowEnd) side.rowEnd = int16_t(*p.cells.rowEnd);
    for (size_t i = 0; i < c.bars.size(); ++i)
        if (const std::optional<TwipsRect> &r = p.bars[i])
            c.bars[i]->move(r->left, r->top, r->width, r->height);
}

// Finds the point among the map's break-points, colours the marker by its closeness to a
// cell with the live-adjust buttons, and places it.
void showMapCursor(KV_Log &log, const ui::OperatingPointControls &all, MapKind kind, double threshold) {
    const ui::MapCursorControls &c = controlsOf(all, kind);
    const MapSide side = sideOf(kind);
    const CurrentSignalValue &now = logging::state().Current_signal_value;
    const double load = mapLoad(side.loadSlot, now, kind);
    // A point that is no number (a sensor without a usable definition) has no place.
    if (!std::isfinite(now.RPM) || !std::isfinite(load)) {
        c.marker.setVisible(false);
        return;
    }
    // The break-points from the image, as the grid shows them.
    const image::Image image = image::pcImage();
    const image::MapBlock block =
        kind == MapKind::Ignition ? image::ignitionMapBlock() : image::fuelMapBlock();
    const AxisPoint col = rpmAxisPoint(rpmBreakPoints(image, block), now.RPM, kind);
    const AxisPoint row = loadAxisPoint(loadBreakPoints(image, block, side.loadSlot), load, kind);
    c.marker.setVisible(true);
    const bool near = onCell(col, row, threshold);
    c.marker.setBackColor(near ? kOnCell : kOffCell);
    // While a transfer or a tool runs the buttons stay as they are.
    if (!near || all.tableTool.enabled()) {
        c.plus.setEnabled(near);
        c.minus.setEnabled(near);
    }
    if (kind == MapKind::Ignition)
        log.Set_IGN_Curser(col.index, row.index, col.fraction, row.fraction);
    else
        log.Set_FUEL_Curser(col.index, row.index, col.fraction, row.fraction);
}

// A load entry without a row hides the frame rather than leave it on a stale row.
void markRow(const ui::RowMarkControls &c, const std::optional<RowMark> &mark, bool pwmMap1) {
    if (!mark) {
        c.frame.setVisible(false);
        return;
    }
    c.frame.setBackColor(kOffCell);
    c.frame.setVisible(true);
    if (const auto at = rowFrameAt(geometryOf(c.grid), *mark, pwmMap1)) {
        c.frame.setLeft(at->first);
        c.frame.setTop(at->second);
    }
}

} // namespace

void KV_Log::Set_IGN_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol, double tmp_PartOfRow) {
    placeCursorOn(MapKind::Ignition, tmp_Col, tmp_Row, tmp_PartOfCol, tmp_PartOfRow);
}

void KV_Log::Set_FUEL_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol, double tmp_PartOfRow) {
    placeCursorOn(MapKind::Fuel, tmp_Col, tmp_Row, tmp_PartOfCol, tmp_PartOfRow);
}

void KV_Log::showOperatingPoints(const ui::LiveDataControls &main) {
    const ui::OperatingPointControls c = ui::mainDisplays().operatingPointControls();
    const CurrentSignalValue &now = logging::state().Current_signal_value;
    const image::SettingsState &s = image::settingsState();
    const double threshold =
        cellNearThreshold(core::Get_CardByte_bit(kNarrowCellWindowByte, kNarrowCellWindowBit) == 1);

    // PWM map 1 on tab 0, maps 2..4 on tabs 2..4; the compensation's tab has no row.
    const int pwmTab = c.pwmTabs.tab();
    if (pwmTab == 0 || (pwmTab >= 2 && pwmTab <= 4)) {
        const int map = pwmTab == 0 ? 1 : pwmTab;
        markRow(c.pwm[size_t(map - 1)], pwmRowMark(c.pwmLoadEntry[size_t(map - 1)], now), map == 1);
    }

    const int ignitionTab = main.ignitionTabs.tab();
    if (ignitionTab == 0) showMapCursor(*this, c, MapKind::Ignition, threshold);
    if (ignitionTab == 1) markRow(c.ignition2nd, ignition2ndRowMark(c.ignition2ndLoadEntry, now), false);

    const int fuelTab = main.fuelTabs.tab();
    if (fuelTab == 0) showMapCursor(*this, c, MapKind::Fuel, threshold);
    if (fuelTab == 1) markRow(c.fuelTables[0], fuelTableRowMark(s.Slot_Fuel_comp1, now), false);
    if (fuelTab == 2) markRow(c.fuelTables[1], fuelTableRowMark(s.Slot_Fuel_comp2, now), false);
    if (fuelTab == 4) markRow(c.fuelTables[2], lambdaRowMark(now), false);
}

} // namespace logwin
