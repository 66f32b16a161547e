/*
 * Fills the fuel and ignition grids from their map blocks in the image and keeps the 3-D charts
 * and the fuel-verify window in step with them. A refresh sizes the grid, writes and colours the
 * cells, puts the selection back, then repairs and draws the two axes. Shared state ties the parts
 * together: the axis maxima that drawAxes stores in the settings state are what the charts are
 * later scaled to. Work is cut into ErrorScope steps, so a failed step does not keep the later
 * ones from running. Charts are asked whether they are visible before they are rescaled or
 * relabelled, so visibility has to be settled before a refresh.
 */
#include "mainwin/Map3DViews.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "link/BoxState.h"
#include "logging/LiveRows.h"
#include "logging/MapAxisPoints.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/KV_Verify_frm.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DEditing.h"
#include "mainwin/MapGridSizes.h"
#include "mainwin/StepFailure.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {

namespace {

// The values are the indices of the Color_3D_Check buttons, since scheme() returns the index as it
// is. Reordering the buttons means reordering these.
enum Scheme { kNoColor = 0, kMs = 1, kGrey = 2, kDuty = 3 };

constexpr ui::CellTwips kFuelCells{500, 510, 210, 200};
constexpr ui::CellTwips kIgnCells{510, 530, 220, 210};

// kButtonFace stands for a system colour and is not a packed red-green-blue value, so it is tested
// before the channels are split out.
QColor colorOf(image::PackedColor c) {
    // The button face as the system draws it.
    if (c == image::kButtonFace) return QColor(240, 240, 240);
    return QColor(image::redOf(c), image::greenOf(c), image::blueOf(c));
}

// The grid's selection survives the cells' rewrite, which moves the current cell.
struct Selection {
    // row and col are the current cell; rowSel and colSel are the other end of the selected range.
    int row, col, rowSel, colSel;
    explicit Selection(const ui::Grid &g)
        : row(g.row()), col(g.col()), rowSel(g.rowSel()), colSel(g.colSel()) {}
    // A current cell outside the grid drops the whole restore: row 12 in a grid of 12 rows (0 to
    // 11) changes nothing. If just the far end is outside, the current cell is still restored and
    // that end is skipped in the direction that does not fit.
    void restore(ui::Grid &g) const {
        if (row >= g.rows() || col >= g.cols()) return;
        g.setRow(row);
        g.setCol(col);
        if (rowSel < g.rows()) g.setRowSel(rowSel);
        if (colSel < g.cols()) g.setColSel(colSel);
    }
};

// A height or width that is absent leaves the grid's present one alone.
void applySize(ui::Grid &g, const GridSize &s) {
    if (s.height) g.setHeight(*s.height);
    if (s.width) g.setWidth(*s.width);
}

// A slot without a known unit still gives a title, "Load []".
QString loadTitle(int slot) {
    return "Load [" + logging::loadUnit(project::document().log(), slot).value_or(QString()) + "]";
}

void showRepairMessage(const QString &what) {
    core::messages().show("Some errors in " + what +
                              " table was automatically corrected. Double check and save the file",
                          platform::Buttons::Ok);
}

// Does nothing while there is no settings refresh, so the maps can be laid out without it.
void layOutAxisGrids(core::ErrorScope &es, ui::SettingsRefresh::MapLists map) {
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().layOutAxisGrids(es, map);
}

bool verifyRunning(const CommPanelFace &comm) {
    return comm.Read_verify_mode;
}

} // namespace

// What differs between the two maps when colourCells runs over them.
struct Map3DViews::CellRules {
    // Picks the cell text conversion and lets the duty-cycle scheme apply.
    bool fuel;
    // The fuel-verify grid, written by the fuel map only.
    ui::Grid *verify = nullptr;
    // Clears each verify cell before any deviation is written. It requires verify to be set,
    // because colourCells does not test the pointer on this path.
    bool resetVerify = false;
};

Map3DViews::Map3DViews(MainShell &main, CommPanelFace &comm, IgnitionPagesFace &ignition,
                       ui::Control &ignitionPages, FuelPagesFace &fuel, ui::Control &fuelPages,
                       const Tools3DControls &tools3d)
    : ui::FormPart(main.form()), main_(main), comm_(comm), ignition_(ignition), ignitionPages_(ignitionPages),
      fuel_(fuel), fuelPages_(fuelPages), tools3DFrame_(tools3d.frame) {
    // The callback holds this object's address, so the object has to outlive any click the panel
    // passes on.
    comm.whenFuelVerifyViewClicked([this] { Verify_Check_Click(); });
    // The editor is given references to both grids. editing_ is declared after them in the class,
    // so it is destroyed before them.
    editing_ = std::make_unique<Map3DEditing>(main, Fuel_3D_Grid, Ignition_3D_Grid, tools3d);
}

// Defined here because the header just forward-declares Map3DEditing, and unique_ptr needs the
// complete type to delete it.
Map3DViews::~Map3DViews() = default;

// Fuel_3D_Grid's declaration calls this, so fuelPages_ must stay declared ahead of the grid:
// members are initialised in declaration order. The same holds for the next two accessors and the
// controls placed through them.
ui::Control &Map3DViews::fuelTabs() {
    return fuelPages_;
}
ui::Control &Map3DViews::ignitionTabs() {
    return ignitionPages_;
}
ui::Control &Map3DViews::tableTools3D() {
    return tools3DFrame_;
}
Graph3DWindow &Map3DViews::graphWindow() {
    return ui::form<Graph3DWindow>();
}
KV_Verify_frm &Map3DViews::verifyWindow() {
    return ui::form<KV_Verify_frm>();
}

// The first button that is set wins; with none set the cells are not coloured.
int Map3DViews::scheme() const {
    for (int i = 0; i < 4; ++i)
        if (Color_3D_Check[size_t(i)].value()) return i;
    return kNoColor;
}

// Reads the text box and not the scroll bar; a fraction is cut off, so "6" gives 6.
int Map3DViews::verifyLimit() const {
    return int(core::numberValue(Mid_3D_limit_txt[1].text()));
}

// ---- Build and re-layout --------------------------------------------------------

void Map3DViews::Init_3D_Maps() {
    // The steps all run whatever fails among them, and passOn deals with the scope once they are
    // through.
    core::ErrorScope es("");
    const auto &s = image::settingsState();
    Graph3DWindow &graph = graphWindow();
    struct Setup {
        ui::Chart &chart;
        int32_t rpmMax;
        double loadMax;
        int slot;
        const char *value;
        double valueMax;
    };
    // The rpm and load ranges come from the settings, while the value axis has a fixed top: 50 for
    // ignition degrees, 30 for fuel milliseconds.
    const Setup setups[] = {
        {graph.Ign_3D_Chart, s.Ign_rpm_axis_max, s.Ign_load_axis_max, s.Slot_Ign_load, "Ignition [deg]", 50},
        {graph.Fuel_3D_Chart, s.Fuel_rpm_axis_max, s.Fuel_load_axis_max, s.Slot_Fuel_load, "Fuel [ms]", 30},
    };
    for (const Setup &u : setups) {
        es.step([&] {
            // Assigns the whole axis, so fields not named here go back to their defaults.
            // Update_3D_Maps later touches the maximum and, for load, the title.
            u.chart.axisZ = {.title = "RPM", .autoScale = false, .minimum = 0, .maximum = double(u.rpmMax)};
        });
        es.step([&] {
            u.chart.axisX = {
                .title = loadTitle(u.slot), .autoScale = false, .minimum = 0, .maximum = u.loadMax};
        });
        es.step([&] {
            u.chart.axisY = {.title = u.value, .autoScale = false, .minimum = 0, .maximum = u.valueMax};
        });
        es.step([&] { u.chart.refresh(); });
    }
    passOn(es);
}

void Map3DViews::Update_3D_Maps() {
    core::ErrorScope es("");
    const auto &s = image::settingsState();
    const int W = main_.mapTabs().width(), H = main_.mapTabs().height();
    // The fuel grid's size also depends on the top of the tools frame below it; the ignition
    // grid's is worked out from the width alone.
    const int T = tools3DFrame_.top();
    es.step([&] { Ignition_3D_Grid.shapeCells(s.Ign_3D_cols, s.Ign_3D_rows, kIgnCells); });
    layOutAxisGrids(es, ui::SettingsRefresh::MapLists::IgnitionSize);
    es.step([&] { applySize(Ignition_3D_Grid, ignitionGridSize(s.Ign_3D_cols, s.Ign_3D_rows, W)); });
    es.step([&] { Fuel_3D_Grid.shapeCells(s.Fuel_3D_cols, s.Fuel_3D_rows, kFuelCells); });
    es.step([&] { applySize(Fuel_3D_Grid, fuelGridSize(s.Fuel_3D_cols, s.Fuel_3D_rows, W, H, T)); });
    Graph3DWindow *graph = nullptr;
    // If the window can't be had, graph stays null and the chart part is skipped, with the grids
    // already sized.
    es.step([&] { graph = &graphWindow(); });
    if (graph) {
        // Both sources get the current blocks even when their chart is hidden; the axis maxima
        // below are held back instead.
        es.step([&] {
            graph->fuelSource.setBlock(image::fuelMapBlock());
            graph->ignitionSource.setBlock(image::ignitionMapBlock());
        });
        layOutAxisGrids(es, ui::SettingsRefresh::MapLists::Fuel);
        // A hidden chart keeps the maxima it last received.
        if (graph->Fuel_3D_Chart.visible())
            es.step([&] {
                graph->Fuel_3D_Chart.axisZ.maximum = s.Fuel_rpm_axis_max;
                graph->Fuel_3D_Chart.axisX.maximum = s.Fuel_load_axis_max;
                graph->Fuel_3D_Chart.axisX.title = loadTitle(s.Slot_Fuel_load);
            });
        if (graph->Ign_3D_Chart.visible())
            es.step([&] {
                graph->Ign_3D_Chart.axisZ.maximum = s.Ign_rpm_axis_max;
                graph->Ign_3D_Chart.axisX.maximum = s.Ign_load_axis_max;
                graph->Ign_3D_Chart.axisX.title = loadTitle(s.Slot_Ign_load);
            });
        es.step([&] {
            graph->Fuel_3D_Chart.refresh();
            graph->Ign_3D_Chart.refresh();
        });
    }
    passOn(es);
}

// ---- Refresh steps --------------------------------------------------------------

namespace {

// The two count bytes follow the size the lists chose (marked where they change).
void repairCounts(const image::MapBlock &block) {
    // Before the image's layout is defined a block has no place: bytes from 0 are settings.
    if (block.base <= 0 || block.cols <= 0 || block.rows <= 0) return;
    image::Image img = image::pcImage();
    // The column count sits at the block's base and the row count at rowCountByte(), each as a
    // single byte.
    img.edit(block.base, uint8_t(block.cols), 0);
    img.edit(block.rowCountByte(), uint8_t(block.rows), 0);
}

void showLists(core::ErrorScope &es, ui::SettingsRefresh::MapLists lists) {
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().showMapLists(es, lists);
}

} // namespace

// The lists come first because the block is fetched inside the next step, after they have had
// their say on the size.
void Map3DViews::Update_Fuel_size_and_load() {
    core::ErrorScope es("");
    showLists(es, ui::SettingsRefresh::MapLists::Fuel);
    es.step([] { repairCounts(image::fuelMapBlock()); });
    passOn(es);
}

// The count bytes are put right between the two lists, so the load list is shown after the size is
// settled.
void Map3DViews::Update_Ign_size_and_load() {
    core::ErrorScope es("");
    showLists(es, ui::SettingsRefresh::MapLists::IgnitionSize);
    es.step([] { repairCounts(image::ignitionMapBlock()); });
    showLists(es, ui::SettingsRefresh::MapLists::IgnitionLoad);
    passOn(es);
}

// Draws rpm along row 0 and load down column 0, and records the number shown for each axis step
// byte. The last point of each axis becomes that axis's maximum, or 0 when there are no points.
void Map3DViews::drawAxes(ui::Grid &grid, const image::MapBlock &block, bool fuel) {
    core::ErrorScope es("");
    auto &s = image::settingsState();
    image::Image img = image::pcImage();
    const int slot = fuel ? s.Slot_Fuel_load : s.Slot_Ign_load;
    const QString name = fuel ? QStringLiteral("Fuel") : QStringLiteral("Ignition");

    bool corrected = false;
    // Repair comes before the texts are made, so the headers show the corrected points and not the
    // faulty ones.
    es.step([&] { corrected = image::repairAxis(img, block, image::Axis::Rpm); });
    std::vector<QString> rpm;
    es.step([&] { rpm = logging::rpmAxisTexts(img, block); });
    for (int c = 1; c <= int(rpm.size()); ++c)
        es.step([&] {
            grid.setTextMatrix(0, c, rpm[size_t(c - 1)]);
            // Keeps the number as displayed, converted back from the text, under the image byte of
            // that step.
            s.CardByte_shown_value[size_t(block.rpmStep(c))] = core::numberValue(rpm[size_t(c - 1)]);
        });
    const int32_t rpmMax = rpm.empty() ? 0 : int32_t(core::numberValue(rpm.back()));
    (fuel ? s.Fuel_rpm_axis_max : s.Ign_rpm_axis_max) = rpmMax;
    // Read after the axis is drawn: it is the top of the map as it now stands.
    if (fuel) s.Fuel_grid_top_rpm = int16_t(rpmMax);
    if (corrected) es.step([&] { showRepairMessage(name + " RPM"); });

    // Cleared so that a load repair that fails before returning can't leave the rpm result
    // standing and be announced as a Load correction.
    corrected = false;
    es.step([&] { corrected = image::repairAxis(img, block, image::Axis::Load); });
    std::vector<QString> load;
    es.step([&] { load = logging::loadAxisTexts(project::document().log(), img, block, slot); });
    for (int r = 1; r <= int(load.size()); ++r)
        es.step([&] {
            grid.setTextMatrix(r, 0, load[size_t(r - 1)]);
            s.CardByte_shown_value[size_t(block.loadStep(r))] = core::numberValue(load[size_t(r - 1)]);
        });
    (fuel ? s.Fuel_load_axis_max : s.Ign_load_axis_max) = load.empty() ? 0 : core::numberValue(load.back());
    es.step([&] {
        Graph3DWindow &graph = graphWindow();
        MapChartSource &source = fuel ? graph.fuelSource : graph.ignitionSource;
        ui::Chart &chart = fuel ? graph.Fuel_3D_Chart : graph.Ign_3D_Chart;
        // Both charts take the map's size and load title; the one switched off keeps
        // the labels and values it showed.
        if (chart.visible()) {
            source.follow();
            source.setLabels(rpm, load);
        } else {
            source.hold();
        }
        source.setBlock(block);
        chart.axisX.title = loadTitle(slot);
    });
    // Ends the redraw stop that refreshMap began. It stands outside the steps, so a failed step
    // can't leave the grid frozen, and comes before the message so the grid is live behind it.
    grid.setRedraw(true);
    if (corrected) es.step([&] { showRepairMessage(name + " Load"); });
    passOn(es);
}

void Map3DViews::Update_Fuel_3D_map() {
    refreshMap(Fuel_3D_Grid, image::fuelMapBlock(), true);
}

void Map3DViews::Update_Ign_3D_map() {
    refreshMap(Ignition_3D_Grid, image::ignitionMapBlock(), false);
}

void Map3DViews::refreshMap(ui::Grid &grid, const image::MapBlock &block, bool fuel) {
    core::ErrorScope es("");
    es.step([&] {
        grid.setRedraw(false);
        // One extra column and row for the headers: a map of 16 columns needs 17.
        grid.setCols(block.cols + 1);
        grid.setRows(block.rows + 1);
    });
    // Taken after the resize and before the rewrite, so it is the selection as the resized grid
    // has it.
    const Selection kept(grid);
    es.step([&] { fuel ? Update_3D_Colors() : Update_3D_Ign_Colors(); });
    es.step([&] {
        // The colouring just done switched redraw back on as it finished; it goes off again until
        // drawAxes ends.
        grid.setRedraw(false);
        grid.setVisible(true);
        kept.restore(grid);
        // The cell editor starts afresh on the restored cell.
        ui::env().KeyEdit_replace = true;
    });
    // The axes come last because drawAxes is what turns redraw back on.
    es.step([&] { drawAxes(grid, block, fuel); });
    passOn(es);
}

// ---- Cells and colours ----------------------------------------------------------

void Map3DViews::colourCells(ui::Grid &grid, const image::MapBlock &block, const CellRules &rules) {
    // Goes through the block cell by cell: text first, then the scheme's colour, then the verify
    // overlay, which may paint over that colour. Text and colour are separate steps, so losing one
    // does not lose the other.
    core::ErrorScope es(rules.fuel ? "Update 3D Colors" : "Update 3D Ign Colors");
    const auto &core = core::state();
    // The cells and their marks come from the image the grid's window shows.
    const image::Image image = image::imageOf(grid);
    const image::Bytes &box = boxlink::boxState().Receive_image;
    const bool verifying = verifyRunning(comm_);
    const int chosen = scheme();
    // The middle value in tenths: "12.5" becomes 125.
    const int mid = int(core::Comma_val(Mid_3D_limit_txt[0].text()) / 0.1);
    const int limit = verifyLimit();
    auto textOf = [&](uint8_t b) { return rules.fuel ? image::fuelCellText(b) : image::ignitionCellText(b); };
    // Declared outside both loops, so the rpm carried over in the duty scheme can also come from
    // the last column of the row above. It starts at 0.
    int rpm = 0;
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c) {
            // The same index serves the PC image, its marks and the image received from the box,
            // so the three must share one layout.
            const int i = block.cellByte(r, c);
            const auto b = uint8_t(image.byte(i));
            const QString text = textOf(b);
            es.step([&] { grid.setTextMatrix(r, c, text); });
            es.step([&] {
                switch (chosen) {
                case kMs: {
                    grid.setCellBackColor(r, c, colorOf(image::msColor(b, mid)));
                    const image::Swatches sw = image::msSwatches(mid);
                    Color_Low_frame[0].setBackColor(colorOf(sw.low));
                    Color_High_frame[0].setBackColor(colorOf(sw.high));
                    break;
                }
                case kGrey:
                    grid.setCellBackColor(r, c, colorOf(image::greyColor(b)));
                    break;
                case kDuty: {
                    // Ignition has no duty cycle; its cells keep the back colour they already
                    // have, as they do with no scheme.
                    if (!rules.fuel) break;
                    // A header that is no number keeps the rpm of the cell before.
                    if (const auto v = core::wholeNumber(grid.textMatrix(0, c))) rpm = int(*v);
                    const int duty = image::dutyPercent(b, rpm, core.Sequential_fuel != 0);
                    grid.setCellBackColor(r, c, colorOf(image::dutyColor(duty)));
                    const image::Swatches sw = image::dutySwatches();
                    Color_Low_frame[0].setBackColor(colorOf(sw.low));
                    Color_High_frame[0].setBackColor(colorOf(sw.high));
                    break;
                }
                default:
                    break;
                }
            });
            if (rules.resetVerify)
                es.step([&] {
                    // Runs before the overlay below, so a cell without a mark ends up as 0.0 on
                    // the button face.
                    rules.verify->setTextMatrix(r, c, QStringLiteral("0.0"));
                    rules.verify->setCellBackColor(r, c, colorOf(image::kButtonFace));
                });
            if (verifying && image.marked(i))
                es.step([&] {
                    // The box byte goes through the same text conversion as the PC byte, so the
                    // numbers compared are the ones a user would read, with the same rounding.
                    const QString boxText = textOf(box[size_t(i)]);
                    const double pc = core::numberValue(text), bx = core::numberValue(boxText);
                    if (rules.verify)
                        rules.verify->setTextMatrix(r, c, core::formatNumber(bx - pc, QStringLiteral("0.0")));
                    const double p = image::deviationPercent(pc, bx);
                    const auto color = image::deviationColor(p, limit);
                    // No deviation colour means the map cell keeps its scheme colour, whereas the
                    // verify cell falls back to the button face.
                    if (color) grid.setCellBackColor(r, c, colorOf(*color));
                    if (rules.verify)
                        rules.verify->setCellBackColor(r, c, colorOf(color.value_or(image::kButtonFace)));
                });
        }
}

void Map3DViews::Update_3D_Colors() {
    core::ErrorScope es("Update 3D Colors");
    // Shapes the verify grid to the fuel block first, since colourCells writes to it with the same
    // rows and columns.
    es.step([&] { Set_KV_Verify_Size(); });
    ui::Grid *verify = nullptr;
    // Stays null if the window can't be had; the fuel grid is then coloured without it.
    es.step([&] { verify = &verifyWindow().Fuel_3D_Grid_Transform; });
    Fuel_3D_Grid.setRedraw(false);
    if (verify) verify->setRedraw(false);
    // The null test comes first, which keeps resetVerify false whenever there is no verify grid.
    const CellRules rules{true, verify, verify && comm_.fuelVerifyViewed()};
    colourCells(Fuel_3D_Grid, image::fuelMapBlock(), rules);
    es.step([&] {
        Graph3DWindow &graph = graphWindow();
        graph.fuelSource.setBlock(image::fuelMapBlock());
        if (graph.Fuel_3D_Chart.visible()) graph.Fuel_3D_Chart.refresh();
    });
    Fuel_3D_Grid.setRedraw(true);
    if (verify) verify->setRedraw(true);
}

void Map3DViews::Update_3D_Ign_Colors() {
    core::ErrorScope es("Update 3D Ign Colors");
    Ignition_3D_Grid.setRedraw(false);
    // Leaves verify null, so ignition deviations show as colours on the map itself and nowhere
    // else.
    colourCells(Ignition_3D_Grid, image::ignitionMapBlock(), CellRules{false});
    es.step([&] {
        Graph3DWindow &graph = graphWindow();
        graph.ignitionSource.setBlock(image::ignitionMapBlock());
        if (graph.Ign_3D_Chart.visible()) graph.Ign_3D_Chart.refresh();
    });
    Ignition_3D_Grid.setRedraw(true);
}

// ---- The fuel-verify window ------------------------------------------------------

void Map3DViews::Set_KV_Verify_Size() {
    core::ErrorScope es("Set KV Verify Size");
    const image::MapBlock block = image::fuelMapBlock();
    KV_Verify_frm &w = verifyWindow();
    ui::Grid &g = w.Fuel_3D_Grid_Transform;
    // Grid, window and button positions are all derived from the map's column and row counts, so
    // they are applied together.
    const VerifyGeometry geo = verifyGeometry(block.cols, block.rows);
    es.step([&] { g.shapeCells(block.cols, block.rows, kFuelCells); });
    es.step([&] {
        g.setHeight(geo.gridHeight);
        g.setWidth(geo.gridWidth);
    });
    es.step([&] {
        w.setWidth(geo.windowWidth);
        w.setHeight(geo.windowHeight);
    });
    es.step([&] {
        w.Confirm_cmd.setTop(geo.buttonTop);
        w.Discard_cmd.setTop(geo.buttonTop);
    });
}

void Map3DViews::Show_VerifyData() {
    core::ErrorScope es("Show VerifyData");
    KV_Verify_frm &w = verifyWindow();
    es.step([&] { w.show(); });
    // The grid must have the map's size before the headers and cells below are written.
    es.step([&] { Set_KV_Verify_Size(); });
    ui::Grid &g = w.Fuel_3D_Grid_Transform;
    const image::MapBlock block = image::fuelMapBlock();
    const image::Image img = image::pcImage();
    const std::vector<int> rpm = image::axisPoints(image::axisSteps(img, block, image::Axis::Rpm));
    for (int c = 1; c <= int(rpm.size()); ++c)
        es.step([&] { g.setTextMatrix(0, c, logging::rpmText(rpm[size_t(c - 1)])); });
    const std::vector<int> load = image::axisPoints(image::axisSteps(img, block, image::Axis::Load));
    const int slot = image::settingsState().Slot_Fuel_load;
    for (int r = 1; r <= int(load.size()); ++r)
        es.step([&] {
            // A conversion that fails leaves the header as it was.
            const auto v = logging::loadOfPoint(project::document().log(), slot, load[size_t(r - 1)]);
            // Raises the error inside the step, which skips the write for this row; the other rows
            // still get theirs.
            if (!v) core::fail(core::kSubscriptOutOfRange);
            g.setTextMatrix(r, 0, core::formatNumber(*v, QStringLiteral("0.00")));
        });
    for (int r = 1; r <= block.rows; ++r)
        for (int c = 1; c <= block.cols; ++c)
            es.step([&] {
                // Starting contents. While the verify view is on, Update_3D_Colors replaces them
                // with 0.0 and any deviations.
                g.setTextMatrix(r, c, QStringLiteral("0"));
                g.setCellBackColor(r, c, Qt::white);
            });
}

void Map3DViews::Hide_VerifyData() {
    verifyWindow().hide();
}

// ---- The colour panel -------------------------------------------------------------

void Map3DViews::Verify_Check_Click() {
    if (comm_.fuelVerifyViewed())
        Show_VerifyData();
    else
        Hide_VerifyData();
}

void Map3DViews::Verify_limit_scroll_Change() {
    // The text box is where verifyLimit looks, so a moved scroll bar counts once its value is
    // copied here.
    Mid_3D_limit_txt[1].setText(QString::number(Verify_limit_scroll.value()));
}

void Map3DViews::Color_3D_Check_Click(int) {
    // The index is not needed: scheme() asks the buttons again during the refresh.
    main_.Update_All();
}

void Map3DViews::Mid_3D_limit_txt_Change(int) {
    main_.Update_All();
}

// ---- The 3-D graph window ---------------------------------------------------------

void Map3DViews::cmd_3D_MAP_Click() {
    core::ErrorScope es(QStringLiteral("cmd 3D MAP \r\n"));
    Graph3DWindow *graph = nullptr;
    es.step([&] {
        graph = &graphWindow();
        graph->show();
    });
    if (!graph) return;
    for (ui::Chart *chart : {&graph->Fuel_3D_Chart, &graph->Ign_3D_Chart})
        for (int c = 1; c <= chart->columnCount(); ++c)
            es.step([&] { chart->setSeriesColor(c, Qt::red); });
    const int page = main_.mapTabs().tab();
    es.step([&] {
        // Each map is on the first page of its tab set: tab 1 holds ignition, tab 2 fuel. On any
        // other page the charts stay as they were.
        if (page == 1 && ignition_.shownPage() == 0) {
            graph->Fuel_3D_Chart.setVisible(false);
            graph->Ign_3D_Chart.setVisible(true);
        } else if (page == 2 && fuel_.shownPage() == 0) {
            graph->Fuel_3D_Chart.setVisible(true);
            graph->Ign_3D_Chart.setVisible(false);
        }
    });
    // Has to follow the visibility change, because drawAxes gives new labels to a visible chart
    // and holds a hidden one.
    es.step([&] { main_.Update_All(); });
}

void Map3DViews::highlightCell(bool fuel, int series, int dataPoint, int flags) {
    // Any other flag value, including the left button combined with something else, is ignored.
    if (flags != ui::Chart::kLeftButton) return;
    ui::Grid &grid = fuel ? Fuel_3D_Grid : Ignition_3D_Grid;
    // The window's own handler: it runs past a failure and reports none.
    core::ErrorScope es{QString{}};
    // Gives the current cell its colour back, so it must run before the current cell moves.
    es.step([&] { grid.setCellBackColor(grid.row(), grid.col(), Chart_prev_cell_color); });
    es.step([&] {
        // A chart series is a grid column and a data point a row: series 3, point 5 selects row 5,
        // column 3.
        grid.setRow(dataPoint);
        grid.setCol(series);
    });
    // Read before the red is painted; otherwise the next click would restore red. One stored
    // colour serves both grids.
    es.step([&] { Chart_prev_cell_color = grid.cellBackColor(grid.row(), grid.col()); });
    es.step([&] { grid.setCellBackColor(grid.row(), grid.col(), Qt::red); });
}

namespace {

const QColor kLiveCell(255, 0, 0);

// Ignores positions in the header cells or past the grid's edge, so a live position of 0 or one
// beyond a smaller map marks nothing. A valid one also becomes the current cell.
void markCell(ui::Grid &grid, int row, int col) {
    if (row < grid.fixedRows() || row >= grid.rows() || col < grid.fixedCols() || col >= grid.cols()) return;
    grid.setRow(row);
    grid.setCol(col);
    grid.setCellBackColor(row, col, kLiveCell);
}

} // namespace

// Takes the column first and the row second, the reverse of markCell.
void Map3DViews::setIgnitionCell(int col, int row) {
    Ignition_3D_Grid.setCol(col);
    Ignition_3D_Grid.setRow(row);
}

void Map3DViews::setIgnitionSelectionEnd(int col, int row) {
    Ignition_3D_Grid.setColSel(col);
    Ignition_3D_Grid.setRowSel(row);
}

// Each grid is marked on its own, so a position outside one map does not stop the other. Earlier
// marks are not taken off here; they last until something recolours the cell.
void Map3DViews::markLiveCells() {
    const logging::LiveCellBlock &s = logging::liveRows().cells;
    markCell(Fuel_3D_Grid, s.Live_cell_fuel_row, s.Live_cell_fuel_col);
    markCell(Ignition_3D_Grid, s.Live_cell_ign_row, s.Live_cell_ign_col);
}

} // namespace mainwin
