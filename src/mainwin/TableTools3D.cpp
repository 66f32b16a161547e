/*
 * Carries out the 3-D map tools on the fuel or ignition map. Handlers attached in the constructor
 * lead to run(), which finds the map and selected block through aim(), applies the change cell by
 * cell, puts the selection back and requests the fast write and refresh. The live plus and minus
 * buttons go through live() instead, which takes its cells from the logger's live position and
 * needs no selection. Edits go to image bytes found through the map's block, and a failed cell
 * does not stop its neighbours.
 */
#include "mainwin/TableTools3D.h"
#include "image/Image.h"

#include <algorithm>
#include <iterator>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitions.h"
#include "image/ShownImage.h"
#include "logging/LiveRows.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/TableGrids.h"
#include "mainwin/ToolSupport.h"
#include "mainwin/Tools3DControls.h"
#include "ui/Grid.h"

namespace mainwin {
namespace {

namespace t3d = image::tools3d;
using t3d::Map;
using t3d::Ramp;

constexpr int kEnter = 13;
const QString kUpdating = QStringLiteral("< Updating ... >");

// The ramps in the order of the handed ramp buttons, with the label of their failure line.
struct Ramp3D {
    Ramp ramp;
    const char *label;
};
// The constructor pairs row i with the handed button i, so reordering the rows or the buttons
// alone would attach the wrong ramps. The button array must have at least as many entries as this
// table.
const Ramp3D kRamps3D[] = {
    {Ramp::SteepLoad, "steep Load 3D"}, {Ramp::SteepLoadB, "Steep Load 3D B"},
    {Ramp::SteepRpm, "steep RPM 3D"},   {Ramp::SteepRpmL, "steep RPM 3D L"},
    {Ramp::FlatLoad, "Flat Load 3D"},   {Ramp::FlatLoadB, "Flat Load 3D B"},
    {Ramp::FlatRpm, "Flat RPM 3D"},     {Ramp::FlatRpmL, "Flat RPM 3D L"},
};

// The injector offset time of the map's image, with the decimals its display shows.
double injectorOffset(const image::Image &img) {
    constexpr int kInjectorOffset = 79;
    // The number is read back from the display text, so scaling uses the rounded offset the user
    // sees, not a finer value.
    return core::Comma_val(image::displayText(kInjectorOffset, img.byte(kInjectorOffset)));
}

} // namespace

// The controls belong to other parts; this class only attaches handlers that capture `this`, so it
// must outlive any click or key event on them.
TableTools3D::TableTools3D(MainShell &main, CommPanelFace &comm, IgnitionPagesFace &ignition,
                           FuelPagesFace &fuel, PwmPagesFace &pwm, const TableGrids &grids,
                           const Tools3DControls &tools)
    : main_(main), comm_(comm), ignition_(ignition), fuel_(fuel), pwm_(pwm), fuelGrid_(grids.fuel3d),
      ignitionGrid_(grids.ignition3d), tools_(tools) {
    const Tools3DControls &p = tools;
    // The index tells the handlers what to act on: 0 the selection, 3 the live ignition cells, 4
    // the live fuel cells. It is captured by value because the loop variable is gone when a click
    // arrives.
    for (int i = 0; i < 5; ++i) {
        p.plus_3D.byIndex(i).onClick = [this, i] { plus_3d_Click(i); };
        p.minus_3D.byIndex(i).onClick = [this, i] { minus_3D_Click(i); };
    }
    for (size_t i = 0; i < std::size(kRamps3D); ++i)
        p.ramps[i]->onClick = [this, ramp = kRamps3D[i].ramp] { this->ramp(ramp); };
    p.scale_table_3D.onClick = [this] { scale_table_3D_Click(); };
    p.set_table_3D.onClick = [this] { set_table_3D_Click(); };
    p.Even_Cols_cmd.onClick = [this] { Even_Cols_cmd_Click(); };
    p.Even_Rows_cmd.onClick = [this] { Even_Rows_cmd_Click(); };
    p.scale_table_text_3D.onKeyUp = [this](int keyCode, int) {
        if (keyCode == kEnter) scale_table_3D_Click();
    };
    p.set_table_text_3D.onKeyUp = [this](int keyCode, int) {
        if (keyCode == kEnter) set_table_3D_Click();
    };
}

// Grid and block must come from the same map, because cell positions from the one are turned into
// byte positions by the other. Empty when the visible page shows neither map.
std::optional<TableTools3D::Aim> TableTools3D::aim() {
    const image::tools2d::VisibleTabs tabs{main_.mapTabs().tab(), ignition_.shownPage(), fuel_.shownPage(),
                                           pwm_.shownPage()};
    const std::optional<Map> map = t3d::target(tabs);
    if (!map) return std::nullopt;
    ui::Grid &g = *map == Map::Fuel ? fuelGrid_ : ignitionGrid_;
    const image::MapBlock block = *map == Map::Fuel ? image::fuelMapBlock() : image::ignitionMapBlock();
    return Aim{*map, &g, block, t3d::selection(g.row(), g.col(), g.rowSel(), g.colSel())};
}

void TableTools3D::run(const QString &label,
                       const std::function<void(core::ErrorScope &, const Aim &)> &change) {
    ButtonsOff off(main_);
    core::ErrorScope es(label);
    std::optional<Aim> a;
    es.step([&] { a = aim(); });
    if (a) {
        change(es, *a);
        // Writes the selection back after the change and before the refresh, from the copy taken
        // by aim(), so a repeated click can act on the same block. The start cell is set before
        // the end cell.
        es.step([&] {
            ui::Grid &g = *a->grid;
            g.setRow(a->ordered.r1);
            g.setCol(a->ordered.c1);
            g.setRowSel(a->ordered.r2);
            g.setColSel(a->ordered.c2);
        });
    }
    // Reached with or without a map in view, as in the 2-D tools.
    es.step([&] { image::requestFastWrite(); });
    es.step([&] { main_.Update_All(); });
}

void TableTools3D::step(const QString &label, int direction) {
    run(label, [&](core::ErrorScope &es, const Aim &a) {
        image::Image img = image::imageOf(*a.grid);
        for (const t3d::CellAt &c : t3d::cells(a.block, a.ordered))
            es.step([&] {
                // The 3-D stepped() yields a byte in all cases, so each selected cell is edited
                // and marked, even one whose value does not change.
                img.edit(c.byte, t3d::stepped(uint8_t(img.byte(c.byte)), direction), image::effect::Mark);
            });
    });
}

// The index picks the map, whichever page is visible. Indexes 1 and 2 touch no bytes here, yet the
// fast write and the refresh are still requested for them.
void TableTools3D::live(const QString &label, int index, int direction) {
    ButtonsOff off(main_);
    core::ErrorScope es(label);
    constexpr int kIgnitionLive = 3, kFuelLive = 4;
    // Of the calls made below, minus with index 1 or 2 is the one that shows no status.
    if (direction > 0 || index >= kIgnitionLive) es.step([&] { comm_.showStatus(kUpdating); });
    if (index == kIgnitionLive || index == kFuelLive)
        es.step([&] {
            const logging::LiveCellBlock &s = logging::liveRows().cells;
            const bool fuel = index == kFuelLive;
            const image::MapBlock block = fuel ? image::fuelMapBlock() : image::ignitionMapBlock();
            const t3d::Rect r = fuel ? t3d::liveBlock(blockSize(), s.Live_cell_fuel_row, s.Live_cell_fuel_col,
                                                      s.Live_cell_fuel_row_end, s.Live_cell_fuel_col_end)
                                     : t3d::liveBlock(blockSize(), s.Live_cell_ign_row, s.Live_cell_ign_col,
                                                      s.Live_cell_ign_row_end, s.Live_cell_ign_col_end);
            // Edits the PC image directly, as there is no grid in play whose image could be asked
            // for.
            image::Image img = image::pcImage();
            for (const t3d::CellAt &c : t3d::cells(block, r))
                es.step([&] {
                    img.edit(c.byte, t3d::stepped(uint8_t(img.byte(c.byte)), direction), image::effect::Mark);
                });
        });
    es.step([&] { image::requestFastWrite(); });
    es.step([&] { main_.Update_All(); });
}

// Three is also the answer when no option is set, so the live tools have a size in any state of
// the buttons.
t3d::BlockSize TableTools3D::blockSize() {
    const Tools3DControls &p = tools_;
    if (p.Update_size_Option.byIndex(1).value()) return t3d::BlockSize::One;
    if (p.Update_size_Option.byIndex(2).value()) return t3d::BlockSize::Two;
    return t3d::BlockSize::Three;
}

void TableTools3D::plus_3d_Click(int index) {
    if (index == 0)
        step(QStringLiteral("Plus 3D"), +1);
    else
        live(QStringLiteral("Plus 3D"), index, +1);
}

void TableTools3D::minus_3D_Click(int index) {
    if (index == 0)
        step(QStringLiteral("minus 3D"), -1);
    else
        live(QStringLiteral("minus 3D"), index, -1);
}

void TableTools3D::ramp(Ramp ramp) {
    // The ramp must have a row in the table, since the result is used without a test for the end.
    // The constructor meets this by taking its ramps from the same table.
    const auto *b = std::find_if(std::begin(kRamps3D), std::end(kRamps3D),
                                 [ramp](const Ramp3D &r) { return r.ramp == ramp; });
    run(QString::fromLatin1(b->label), [&](core::ErrorScope &es, const Aim &a) {
        image::Image img = image::imageOf(*a.grid);
        const t3d::Rect sel = a.cells();
        for (const t3d::CellAt &c : t3d::cells(a.block, sel))
            es.step([&] {
                // The new value depends on the cell's own byte and its place in the block, not on
                // neighbours already edited, so the order of the cells does not matter.
                img.edit(c.byte, t3d::ramped(ramp, uint8_t(img.byte(c.byte)), sel, c.row, c.col),
                         image::effect::Mark);
            });
    });
}

void TableTools3D::scale_table_3D_Click() {
    run(QStringLiteral("Scale table 3D"), [&](core::ErrorScope &es, const Aim &a) {
        image::Image img = image::imageOf(*a.grid);
        const QString &percent = tools_.scale_table_text_3D.text();
        for (const t3d::CellAt &c : t3d::cells(a.block, a.ordered)) {
            // A percentage or offset that is no number leaves the cell its byte.
            es.step([&] {
                // Read inside the cell's step, so a text that is no number fails cell by cell and
                // the loop goes on to the marks below.
                const double p = typedNumber(percent);
                const auto u = uint8_t(img.byte(c.byte));
                // Fuel scaling also needs the injector offset, read from the image being edited;
                // ignition scaling works from byte and percentage alone.
                const uint8_t v = a.map == Map::Fuel ? t3d::scaledFuel(u, p, injectorOffset(img))
                                                     : t3d::scaledIgnition(u, p);
                img.edit(c.byte, v, image::effect::Mark);
            });
            // Separate from the edit, so a cell whose scaling failed is marked too.
            es.step([&] { img.mark(c.byte, c.byte); });
        }
    });
}

void TableTools3D::set_table_3D_Click() {
    run(QStringLiteral("Set table 3D click"), [&](core::ErrorScope &es, const Aim &a) {
        // Text and byte are derived once, the byte from the adjusted text and not from the raw
        // input, so grid and image agree for the whole selection.
        const QString text = t3d::setValueText(a.map, tools_.set_table_text_3D.text());
        const uint8_t v = t3d::setValueByte(a.map, text);
        image::Image img = image::imageOf(*a.grid);
        for (const t3d::CellAt &c : t3d::cells(a.block, a.ordered))
            es.step([&] {
                // The grid is written first within the step: if that fails, the cell's byte is
                // left alone.
                a.grid->setTextMatrix(c.row, c.col, text);
                img.edit(c.byte, v, image::effect::Mark);
            });
    });
}

// Hands smoothed() a reader that maps a row and column to the image byte, then writes back the
// cells it returns. It is called once, before the first edit.
void TableTools3D::smooth(const QString &label, t3d::Along along) {
    run(label, [&](core::ErrorScope &es, const Aim &a) {
        image::Image img = image::imageOf(*a.grid);
        // A failure while the new values are worked out ends this step with no byte changed; a
        // failed write below costs that cell alone.
        es.step([&] {
            const auto byteAt = [&](int r, int c) { return uint8_t(img.byte(a.block.cellByte(r, c))); };
            for (const t3d::Cell &cell : t3d::smoothed(along, a.cells(), byteAt))
                es.step(
                    [&] { img.edit(a.block.cellByte(cell.row, cell.col), cell.value, image::effect::Mark); });
        });
    });
}

void TableTools3D::Even_Cols_cmd_Click() {
    smooth(QStringLiteral("Even Cols cmd"), t3d::Along::Columns);
}
void TableTools3D::Even_Rows_cmd_Click() {
    smooth(QStringLiteral("Even rows cmd"), t3d::Along::Rows);
}

} // namespace mainwin
