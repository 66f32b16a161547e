#include "mainwin/Map3DEditing.h"

#include <algorithm>

#include "core/ErrorScope.h"
#include "image/MapConversion.h"
#include "image/ShownImage.h"
#include "image/TableBlock.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/MainGridEditing.h"
#include "mainwin/MainShell.h"
#include "ui/Env.h"

namespace mainwin {
namespace {

constexpr int kEnter = 13;
constexpr int kKeyA = 65, kKeyZ = 90, kKeyO = 79, kKeyP = 80;
// Backspace, Delete and minus are not typing keys of the 3-D grids.
bool isTypingKey(int key) {
    const std::vector<int> &keys = image::typing::unsignedKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
bool isCommandKey(int key) {
    return key == kEnter || key == kKeyA || key == kKeyZ || key == kKeyO || key == kKeyP;
}

// The 3-D graph's chart of the map reads the image: a shown chart draws typed cells too.
void followChart(ui::Chart &(*chartOf)(Graph3DWindow &)) {
    if (!ui::forms().loaded<Graph3DWindow>()) return;
    Graph3DWindow &graph = ui::form<Graph3DWindow>();
    ui::Chart &chart = chartOf(graph);
    if (graph.visible() && chart.visible()) chart.refresh();
}
ui::Chart &fuelChart(Graph3DWindow &w) {
    return w.Fuel_3D_Chart;
}
ui::Chart &ignitionChart(Graph3DWindow &w) {
    return w.Ign_3D_Chart;
}

ui::Grid::Editing mapEditing(ui::Chart &(*chartOf)(Graph3DWindow &), const char *keyUp,
                             const char *keyPress) {
    ui::Grid::Editing e;
    e.typed = [chartOf](int, int, const QString &) { followChart(chartOf); };
    e.keyUpLabel = QString::fromLatin1(keyUp);
    e.keyPressLabel = QString::fromLatin1(keyPress);
    return e;
}

// The block from its first to its last row and column, the current cell top-left. The
// move is no entry into a cell: digits typed next still extend the number.
void orderSelection(ui::Grid &g) {
    const int top = g.selTop(), bottom = g.selBottom(), left = g.selLeft(), right = g.selRight();
    bool &replace = ui::env().KeyEdit_replace;
    const bool typing = replace;
    g.setRow(top);
    g.setCol(left);
    g.setRowSel(bottom);
    g.setColSel(right);
    replace = typing;
}

} // namespace

Map3DEditing::Map3DEditing(MainShell &main, ui::Grid &fuel, ui::Grid &ignition, const Tools3DControls &tools)
    : main_(main), fuel_(fuel), ignition_(ignition), tools_(tools) {
    editMainGrid(main_, fuel, image::fuelMap3D(),
                 mapEditing(fuelChart, "Fuel 3D Grid KeyUp", "Fuel 3D Grid KeyPress"));
    fuelTyping_ = fuel.onKeyUp;
    fuel.onKeyUp = [this](int &keyCode, int shift) { Fuel_3D_Grid_KeyUp(keyCode, shift); };
    fuel.mouse.onMouseDown = [this](int, int, int, int) { Fuel_3D_Grid_MouseDown(); };
    fuel.onRowColChange = [this] { Fuel_3D_Grid_RowColChange(); };

    ui::Grid &ign = ignition_;
    editMainGrid(main_, ign, image::ignitionMap3D(),
                 mapEditing(ignitionChart, "Ignition 3D Grid Key down", "Ignition 3D Grid Key press"));
    ignitionTyping_ = ign.onKeyUp;
    ign.onKeyUp = [this](int &keyCode, int shift) { Ignition_3D_Grid_KeyUp(keyCode, shift); };
}

void Map3DEditing::Fuel_3D_Grid_KeyUp(int keyCode, int shift) {
    if (!isTypingKey(keyCode) && !isCommandKey(keyCode)) return;
    core::ErrorScope es("Fuel 3D Grid KeyUp");
    switch (keyCode) {
    case kKeyO:
    case kKeyP:
        es.step([&] { rpmSteps(keyCode); });
        break;
    case kKeyA:
    case kKeyZ:
        es.step([&] { liveAdjust(keyCode); });
        break;
    default:
        // Enter's commit and typing: the shared steps.
        fuelTyping_(keyCode, shift);
        break;
    }
    // A button the key ran, or a refresh, must not keep the keyboard.
    es.step([&] { fuel_.setFocus(); });
}

void Map3DEditing::Ignition_3D_Grid_KeyUp(int keyCode, int shift) {
    if (!isTypingKey(keyCode) && !isCommandKey(keyCode)) return;
    core::ErrorScope es("Ignition 3D Grid Key down");
    if (keyCode == kKeyA || keyCode == kKeyZ)
        es.step([&] { liveAdjust(keyCode); });
    else if (keyCode != kKeyO && keyCode != kKeyP)
        ignitionTyping_(keyCode, shift);
    // A block selected from any corner ends with its current cell top-left.
    es.step([&] { orderSelection(ignition_); });
    es.step([&] { ignition_.setFocus(); });
}

void Map3DEditing::rpmSteps(int keyCode) {
    ui::Grid &g = fuel_;
    image::Image img = image::imageOf(g);
    const image::MapBlock block = image::fuelMapBlock();
    core::ErrorScope es("Fuel 3D Grid KeyUp");
    for (int c = std::max(1, g.selLeft()); c <= std::min(block.cols, g.selRight()); ++c)
        es.step([&] {
            const int s = block.rpmStep(c);
            const auto step = uint8_t(img.byte(s));
            // Unmarked: the steps reach an online box with a full write.
            img.edit(s, keyCode == kKeyO ? image::doubledStep(step) : image::halvedStep(step, c), 0);
        });
    es.step([&] { main_.Update_All(); });
}

void Map3DEditing::liveAdjust(int keyCode) {
    (keyCode == kKeyA ? tools_.plus_3D[1] : tools_.minus_3D[1]).click();
}

void Map3DEditing::Fuel_3D_Grid_MouseDown() {
    Fuel_3D_mouse_down = true;
}

void Map3DEditing::Fuel_3D_Grid_RowColChange() {
    if (!Fuel_3D_mouse_down) return;
    core::ErrorScope es("Fuel 3D Grid RowColChange");
    const ui::Grid &g = fuel_;
    // A closed or hidden graph window is neither opened nor changed.
    if (ui::forms().loaded<Graph3DWindow>())
        es.step([&] {
            Graph3DWindow &graph = ui::form<Graph3DWindow>();
            if (!graph.visible() || !graph.Fuel_3D_Chart.visible()) return;
            graph.Fuel_3D_Chart.setFocus();
            graph.Fuel_3D_Chart.setColumn(g.selLeft());
            graph.Fuel_3D_Chart.setRow(g.selTop());
        });
    Fuel_3D_mouse_down = false;
}

} // namespace mainwin
