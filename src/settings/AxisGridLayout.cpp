// The layout of the map axis grids and the PWM2 fuel-correction grid: fixed at the
// build, the axis grids' heights following the map's counts at every re-layout.
#include <algorithm>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/ByteDefinitionState.h"
#include "image/SettingsState.h"
#include "settings/BarRefresh.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace settings {
namespace {

constexpr int kAxisColumn = 750;
constexpr int kCorrColumn = 750;
constexpr int kCorrWidth = 1600;
constexpr int kCorrRowHeight = 250;
constexpr int kGridFrame = 50;
constexpr int kAxisGridExtra = 350;
// Below the grids stand the resolution bars: a grid of many points scrolls instead of
// running over them.
constexpr int kAxisGridMaxHeight = 3570;

int axisGridHeight(const ui::Grid &grid, int points) {
    return std::min(grid.rowHeight(0) * points + kAxisGridExtra, kAxisGridMaxHeight);
}

void layOut(core::ErrorScope &es, ui::Grid &rpm, ui::Grid &load, int cols, int rows) {
    es.step([&] { rpm.setTextMatrix(0, 0, QStringLiteral("RPM")); });
    es.step([&] { load.setTextMatrix(0, 0, QStringLiteral("Load")); });
    es.step([&] { load.setHeight(axisGridHeight(load, rows)); });
    es.step([&] { rpm.setHeight(axisGridHeight(rpm, cols)); });
}

} // namespace

void BarRefresh::initAxisGrids(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    ui::Grid &g = kv.outputs().PWM2_FuelCorr_grid;
    const int rows = image::byteDefinitions().PWM2_fuel_corr_rows + 1;
    es.step([&] {
        g.setRows(rows);
        g.setFixedRows(1);
        g.setCols(2);
        g.setWidth(kCorrWidth);
        g.setHeight(rows * kCorrRowHeight + kGridFrame);
        g.setColWidth(0, kCorrColumn);
        g.setColWidth(1, kCorrColumn);
        g.setTextMatrix(0, 0, QStringLiteral("PWM %"));
        g.setTextMatrix(0, 1, QStringLiteral("Fuel ms"));
    });
    for (ui::Grid *axis : {&kv.outputs().MAP_3D_Grid, &kv.outputs().RPM_3D_Grid,
                           &kv.outputs().MAP_3D_Ign_Grid, &kv.outputs().RPM_3D_Ign_Grid})
        es.step([&] { axis->setColWidth(0, kAxisColumn); });
}

void BarRefresh::layOutAxisGrids(core::ErrorScope &es, MapLists map) {
    KV_settings &kv = ui::form<KV_settings>();
    const auto &s = image::settingsState();
    if (map == MapLists::Fuel)
        layOut(es, kv.outputs().RPM_3D_Grid, kv.outputs().MAP_3D_Grid, s.Fuel_3D_cols, s.Fuel_3D_rows);
    else
        layOut(es, kv.outputs().RPM_3D_Ign_Grid, kv.outputs().MAP_3D_Ign_Grid, s.Ign_3D_cols, s.Ign_3D_rows);
}

} // namespace settings
