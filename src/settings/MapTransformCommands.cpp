// The conversion of the fuel and ignition maps onto new axes. A save copies both maps
// with their physical axes into the conversion window; a convert resamples each saved
// map onto the axes the image now has (rpm first, then load) and writes only the cells
// of its block, unmarked: the box gets them with the next full write.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "link/LogDocument.h"
#include "logging/MapAxisPoints.h"
#include "settings/KV_Transform_3D.h"
#include "settings/OutputTabs.h"
#include "ui/Env.h"
#include "ui/Grid.h"
#include "ui/RefreshPort.h"

namespace settings {
using Side = MapTransformSide;

namespace {

constexpr int kGridWidth = 7000, kGridHeight = 3000;
constexpr ui::CellTwips kCells{500, 510, 210, 200};
constexpr int kStep1Gap = 300, kLabelAbove = 200, kIgnitionGap = 250, kMargin = 200, kBottom = 600;

KV_Transform_3D &window() {
    return ui::form<KV_Transform_3D>();
}

// The fixed height and width apply whatever the map's counts are, so the placing and window sizing
// that follow do not depend on the map size.
void shapeGrid(ui::Grid &g, int cols, int rows) {
    g.shapeCells(cols, rows, kCells);
    g.setHeight(kGridHeight);
    g.setWidth(kGridWidth);
}

// The step-1 grid below its saved grid, each caption just above its grid.
void placePair(ui::Grid &saved, ui::Grid &step1, ui::Label &savedLabel, ui::Label &step1Label, int left) {
    saved.setLeft(left);
    step1.setLeft(left);
    // The saved grid must already have its height here. At 3000 the step-1 grid starts 3300 below
    // the saved grid's top, and its caption, 200 higher, starts 100 below the saved grid's lower
    // edge.
    step1.setTop(saved.top() + saved.height() + kStep1Gap);
    savedLabel.setLeft(left);
    savedLabel.setTop(saved.top() - kLabelAbove);
    step1Label.setLeft(left);
    step1Label.setTop(step1.top() - kLabelAbove);
}

// A map with its axes as the conversion window shows it. A load the sensor cannot
// convert ends the save (the previous saved map stays).
image::SavedMap savedMapOf(const image::Image &img, const image::MapBlock &block, int slot,
                           const image::MapCodec &codec) {
    image::SavedMap m;
    m.rpm = logging::rpmAxisTexts(img, block);
    for (int p : image::axisPoints(image::axisSteps(img, block, image::Axis::Load))) {
        const auto v = logging::loadOfPoint(boxlink::logDocument().log(), slot, p);
        if (!v) core::fail(core::kSubscriptOutOfRange);
        // Saved loads keep the precision of this format, while currentAxes takes the present loads
        // as unrounded numbers.
        m.load.push_back(core::formatNumber(*v, QStringLiteral("0.00")));
    }
    // Cells are stored row by row as the codec's text, one full row of rpm columns for each load.
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c)
            m.cells.push_back(codec.text(uint8_t(img.byte(block.cellByte(r, c)))));
    return m;
}

// Row 0 takes the rpm texts and column 0 the loads, so map cell (r, c) lands at the same grid
// position. The grid is not resized here and must already have room for the headers and the map.
void showMap(ui::Grid &g, const image::SavedMap &m) {
    for (int c = 1; c <= m.cols(); ++c)
        g.setTextMatrix(0, c, m.rpm[size_t(c - 1)]);
    for (int r = 1; r <= m.rows(); ++r)
        g.setTextMatrix(r, 0, m.load[size_t(r - 1)]);
    for (int r = 1; r <= m.rows(); ++r)
        for (int c = 1; c <= m.cols(); ++c)
            g.setTextMatrix(r, c, m.cell(r, c));
}

// The current break-points, as the main window's map grids show them.
struct Axes {
    std::vector<QString> rpmTexts;
    std::vector<double> rpm, load;
};
Axes currentAxes(const image::Image &img, const image::MapBlock &block, int slot) {
    Axes a;
    a.rpmTexts = logging::rpmAxisTexts(img, block);
    // The numbers are read back from the axis texts, so the conversion works with the rpm values
    // as displayed, the same form in which a save keeps them.
    for (const QString &t : a.rpmTexts)
        a.rpm.push_back(core::numberValue(t));
    // A load the sensor cannot convert shows empty, which reads as 0.
    for (int p : image::axisPoints(image::axisSteps(img, block, image::Axis::Load)))
        a.load.push_back(logging::loadOfPoint(boxlink::logDocument().log(), slot, p).value_or(0));
    return a;
}

// Reads the axes at the moment of the call, so changes made to them since the save are what the
// saved map is resampled onto. Neither the image nor the saved map is altered.
std::optional<image::ConvertedMap> convertOf(const image::Image &img, const image::MapBlock &block, int slot,
                                             const image::SavedMap &saved, const image::MapCodec &codec) {
    const Axes a = currentAxes(img, block, slot);
    return image::convertMap(saved, a.rpm, a.load, codec);
}

// The step-1 map over the saved loads: the new rpm labels and the cells it reached.
void showStep1(ui::Grid &g, const image::ConvertedMap &m, const std::vector<QString> &rpm, int savedRows,
               const image::MapCodec &codec) {
    // Only the rpm direction has been resampled at this stage, so the grid has the new column
    // count but the saved row count, each plus one for the headers. A map saved with 16 loads and
    // converted to 12 rpm points gives 13 columns and 17 rows. Column 0 is not written here.
    g.setCols(m.cols + 1);
    g.setRows(savedRows + 1);
    for (int c = 1; c <= int(rpm.size()); ++c)
        g.setTextMatrix(0, c, rpm[size_t(c - 1)]);
    // The step-1 values lie row by row: with 8 columns, row 2, column 3 is index 1 * 8 + 2 = 10. A
    // position without a value is not written.
    for (int r = 1; r <= savedRows; ++r)
        for (int c = 1; c <= m.cols; ++c)
            if (const auto b = m.step1[size_t((r - 1) * m.cols + (c - 1))])
                g.setTextMatrix(r, c, codec.text(*b));
}

// Only the cells of the block, unmarked.
void writeCells(image::Image img, const image::MapBlock &block, const image::ConvertedMap &m) {
    // The block is read afresh for each pass, so its counts are compared with those of the result.
    // On a mismatch nothing is written, since the row-by-row index would put values into the wrong
    // cells.
    if (m.cols != block.cols || int(m.cells.size()) != block.cols * block.rows) return;
    // A cell for which the conversion has no value keeps its present byte in the image.
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c)
            if (const auto b = m.cells[size_t((r - 1) * block.cols + (c - 1))])
                img.edit(block.cellByte(r, c), *b, 0);
}

// Does nothing when no refresh port is installed.
void updateAllAfterTransform() {
    if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->updateAll();
}

// The new map is built and shown before it replaces the saved one, so a failure on the way leaves
// the earlier save in place. The move comes last because both grids still read from the local map.
// The side is const, but its members are references, so the saved map behind it can be assigned.
void save(const Side &s) {
    image::SavedMap m = savedMapOf(s.img, s.block, s.slot, s.codec);
    showMap(s.savedGrid, m);
    showMap(s.step1Grid, m);
    s.saved = std::move(m);
}

// The old result is dropped first. If the conversion then fails, the later passes find no result
// and cannot show or write one from an earlier run.
void pass1(const Side &s) {
    s.pass.reset();
    s.pass = convertOf(s.img, s.block, s.slot, s.saved, s.codec);
}

// Display only: pass 3 takes its cells from the stored result, not from this grid. Without a
// result or a saved map the grid stays as it is.
void pass2(const Side &s) {
    if (!s.pass || s.saved.cols() == 0) return;
    showStep1(s.step1Grid, *s.pass, logging::rpmAxisTexts(s.img, s.block), s.saved.rows(), s.codec);
}

void pass3(const Side &s) {
    core::ErrorScope es("");
    if (s.pass) es.step([&] { writeCells(s.img, s.block, *s.pass); });
    // A separate step, so the views are refreshed even when there was nothing to write or the
    // writing failed.
    es.step(updateAllAfterTransform);
}

} // namespace

// Built anew for each use, so the block and load slot are the current ones. The saved map, the
// pass result and the grids are references into this object and the conversion window, which must
// outlive the returned side.
Side OutputTabs::fuelSide() {
    KV_Transform_3D &w = window();
    return {image::imageOf(Save_transform),
            image::fuelMapBlock(),
            image::settingsState().Slot_Fuel_load,
            image::kFuelCodec,
            transform_.fuel,
            transform_.fuelPass,
            w.Fuel_3D_Grid_Transform,
            w.Fuel_3D_Grid2_Transform};
}

// The ignition map has its own saved map and pass result, so neither map's conversion overwrites
// the other's.
Side OutputTabs::ignitionSide() {
    KV_Transform_3D &w = window();
    return {image::imageOf(Save_Ign_transform),
            image::ignitionMapBlock(),
            image::settingsState().Slot_Ign_load,
            image::kIgnitionCodec,
            transform_.ignition,
            transform_.ignitionPass,
            w.Ignition_3D_Grid_Transform,
            w.Ignition_3D_Grid2_Transform};
}

// ---- Sizing -------------------------------------------------------------------------

void OutputTabs::Set_KV_Transform_Size() {
    core::ErrorScope es("");
    KV_Transform_3D &w = window();
    const auto &s = image::settingsState();
    // Both grids get their size before they are placed, and the window is sized last because its
    // height comes from the placed step-1 grid: 3000 + 600 below that grid's top.
    es.step([&] { shapeGrid(w.Fuel_3D_Grid_Transform, s.Fuel_3D_cols, s.Fuel_3D_rows); });
    es.step([&] { shapeGrid(w.Fuel_3D_Grid2_Transform, s.Fuel_3D_cols, s.Fuel_3D_rows); });
    es.step([&] {
        placePair(w.Fuel_3D_Grid_Transform, w.Fuel_3D_Grid2_Transform, w.Label1[0], w.Label1[1],
                  w.Fuel_3D_Grid_Transform.left());
    });
    es.step([&] {
        w.setHeight(w.Fuel_3D_Grid2_Transform.height() + w.Fuel_3D_Grid2_Transform.top() + kBottom);
        w.setWidth(w.Fuel_3D_Grid_Transform.width() + kMargin);
    });
}

void OutputTabs::Set_KV_Transform_Ig_Size() {
    core::ErrorScope es("");
    KV_Transform_3D &w = window();
    const auto &s = image::settingsState();
    es.step([&] { shapeGrid(w.Ignition_3D_Grid_Transform, s.Ign_3D_cols, s.Ign_3D_rows); });
    es.step([&] { shapeGrid(w.Ignition_3D_Grid2_Transform, s.Ign_3D_cols, s.Ign_3D_rows); });
    es.step([&] {
        // The ignition pair stands to the right of the fuel pair, at 7000 + 250 = 7250, so the
        // fuel grid must have its width first.
        placePair(w.Ignition_3D_Grid_Transform, w.Ignition_3D_Grid2_Transform, w.Label1[2], w.Label1[3],
                  w.Fuel_3D_Grid_Transform.width() + kIgnitionGap);
    });
    // Replaces the window size set by Set_KV_Transform_Size with one that counts both maps' grids,
    // which is why this sizing runs second.
    es.step([&] {
        w.setHeight(w.Ignition_3D_Grid2_Transform.height() + w.Ignition_3D_Grid2_Transform.top() + kBottom);
        w.setWidth(w.Fuel_3D_Grid_Transform.width() + w.Ignition_3D_Grid_Transform.width() + kMargin);
    });
}

// ---- Save ---------------------------------------------------------------------------

void OutputTabs::Save_Fuel() {
    const Side fuel = fuelSide();
    save(fuel);
    // Ends the redraw pause that Save_transform_Click starts, once both grids are filled.
    fuel.savedGrid.setRedraw(true);
    fuel.step1Grid.setRedraw(true);
}

void OutputTabs::Save_Ignition() {
    save(ignitionSide());
}

void OutputTabs::Save_Ign_transform_Click() {
    core::ErrorScope es("");
    // Outside debug mode the grids are filled without this handler showing the window.
    if (core::state().Debug_mode) es.step([] { window().show(); });
    // Sizing comes before saving because the save writes into the grids without changing their row
    // and column counts.
    es.step([&] { Set_KV_Transform_Size(); });
    es.step([&] { Set_KV_Transform_Ig_Size(); });
    es.step([&] { Save_Fuel(); });
    es.step([&] { Save_Ignition(); });
}

void OutputTabs::Save_transform_Click() {
    core::ErrorScope es("");
    if (core::state().Debug_mode) es.step([] { window().show(); });
    es.step([] {
        // The pause spans both sizing and filling of the fuel grids; Save_Fuel turns drawing on
        // again.
        window().Fuel_3D_Grid_Transform.setRedraw(false);
        window().Fuel_3D_Grid2_Transform.setRedraw(false);
    });
    es.step([&] { Set_KV_Transform_Size(); });
    es.step([&] { Set_KV_Transform_Ig_Size(); });
    es.step([&] { Save_Fuel(); });
    es.step([&] { Save_Ignition(); });
}

// ---- Convert ------------------------------------------------------------------------

void OutputTabs::Convert_Transform_Click() {
    // Each map's passes must run in order, since passes 2 and 3 use the result of pass 1. The
    // saved maps stay unchanged, so after another axis change a repeated convert starts from the
    // saved cells again, not from cells already resampled.
    core::ErrorScope es("");
    es.step([&] { Convert_Fuel_Pass1(); });
    es.step([&] { Convert_Fuel_Pass2(); });
    es.step([&] { Convert_Fuel_Pass3(); });
    es.step([&] { Convert_Ign_Pass1(); });
    es.step([&] { Convert_Ign_Pass2(); });
    es.step([&] { Convert_Ign_Pass3(); });
}

void OutputTabs::Convert_Fuel_Pass1() {
    pass1(fuelSide());
}

void OutputTabs::Convert_Fuel_Pass2() {
    const Side fuel = fuelSide();
    // Drawing is held while the grid is resized and refilled.
    fuel.step1Grid.setRedraw(false);
    pass2(fuel);
    fuel.step1Grid.setRedraw(true);
}

void OutputTabs::Convert_Fuel_Pass3() {
    pass3(fuelSide());
}

void OutputTabs::Convert_Ign_Pass1() {
    pass1(ignitionSide());
}

void OutputTabs::Convert_Ign_Pass2() {
    pass2(ignitionSide());
}

// Refreshes the views a second time in a full convert, now with the ignition cells; the fuel pass
// has already done so for its own.
void OutputTabs::Convert_Ign_Pass3() {
    pass3(ignitionSide());
}

} // namespace settings
