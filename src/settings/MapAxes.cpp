// The axes of the fuel and ignition maps on the tuning-settings window: the axis grids,
// the resolution bars, the rpm keys and the axis tools. Only steps change: every map cell
// keeps its byte, so its value now belongs to the new break-point.
#include <QScopedValueRollback>
#include <algorithm>
#include <span>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "link/LogDocument.h"
#include "logging/MapAxisPoints.h"
#include "settings/OutputTabs.h"
#include "ui/RefreshPort.h"

namespace settings {
namespace {

image::MapBlock blockOf(OutputTabs::Map map) {
    return map == OutputTabs::Map::Fuel ? image::fuelMapBlock() : image::ignitionMapBlock();
}

int16_t loadSlotOf(OutputTabs::Map map) {
    const auto &s = image::settingsState();
    return map == OutputTabs::Map::Fuel ? s.Slot_Fuel_load : s.Slot_Ign_load;
}

OutputTabs::Map mapOf(int i) {
    return i == 0 ? OutputTabs::Map::Fuel : OutputTabs::Map::Ignition;
}

// The steps of one axis after `change`, stored back with `effects`.
template <class Change>
void editSteps(image::Image image, const image::MapBlock &block, image::Axis axis, unsigned effects,
               Change change) {
    std::vector<uint8_t> steps = image::axisSteps(image, block, axis);
    change(steps);
    for (int r = 1; r <= int(steps.size()); ++r)
        image.edit(image::stepByte(block, axis, r), steps[size_t(r - 1)], effects);
}

// Every step of the axis the same, each marked; one fast write for them all.
void setAllSteps(image::Image image, const image::MapBlock &block, image::Axis axis, uint8_t step) {
    const int count = image::pointCount(block, axis);
    for (int r = 1; r <= count; ++r)
        image.edit(image::stepByte(block, axis, r), step,
                   r == count ? image::effect::Edit : unsigned(image::effect::Mark));
}

void updateAll() {
    if (auto *refresh = ui::portIfInstalled<ui::RefreshPort>()) refresh->updateAll();
}

void showAxis(ui::Grid &grid, const std::vector<QString> &texts) {
    grid.setRows(int(texts.size()) + 1);
    for (int r = 1; r <= int(texts.size()); ++r)
        grid.setTextMatrix(r, 0, texts[size_t(r - 1)]);
}

// What one step of an axis covers: the one value, or the smallest and the largest of
// uneven steps; a dash where a step cannot be shown, so the box never reads as empty.
template <class Shown> QString stepsText(std::span<const uint8_t> steps, Shown shown) {
    const QString dash(QChar(0x2013));
    if (steps.empty()) return dash;
    const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    const std::optional<QString> low = shown(*lo), high = shown(*hi);
    if (!low || !high) return dash;
    return *lo == *hi ? *low : *low + dash + *high;
}

} // namespace

void OutputTabs::RPM_3D_Grid_KeyUp(int keyCode, int) {
    core::ErrorScope es("");
    bool known = false;
    es.step([&] {
        editSteps(image::imageOf(RPM_3D_Grid), image::fuelMapBlock(), image::Axis::Rpm, 0, [&](auto &steps) {
            known = image::applyAxisKey(steps, keyCode, RPM_3D_Grid.row(), RPM_3D_Grid.rowSel());
        });
    });
    if (known) es.step(updateAll);
}

void OutputTabs::d_3D_RPM_scroll_Change(int i) {
    if (showingResolution_) return;
    core::ErrorScope es("");
    const Map map = mapOf(i);
    const uint8_t step = image::resolutionStep(d_3D_RPM_scroll[size_t(i)].value());
    es.step([&] {
        setAllSteps(image::imageOf(d_3D_RPM_scroll[size_t(i)]), blockOf(map), image::Axis::Rpm, step);
    });
    es.step([&] { d_3D_RPM_text[size_t(i)].setText(core::plainNumber(62.5 * step)); });
    es.step(updateAll);
}

void OutputTabs::d_3D_MAP_scroll_change(int i) {
    if (showingResolution_) return;
    core::ErrorScope es("");
    const Map map = mapOf(i);
    const uint8_t step = image::resolutionStep(d_3D_MAP_scroll[size_t(i)].value());
    // Load step 1 too: the axis then starts one step above zero.
    es.step([&] {
        setAllSteps(image::imageOf(d_3D_MAP_scroll[size_t(i)]), blockOf(map), image::Axis::Load, step);
    });
    auto &s = image::settingsState();
    const int16_t slot = loadSlotOf(map);
    es.step([&] {
        s.Load_step_value = logging::loadStepValue(boxlink::logDocument().log(), slot, step).value();
    });
    es.step([&] {
        d_3D_MAP_text[size_t(i)].setText(core::formatNumber(s.Load_step_value, QStringLiteral("0.00")));
    });
    es.step([&] {
        d_3D_MAP_unit_label[size_t(i)].setCaption(
            logging::loadUnit(boxlink::logDocument().log(), slot).value());
    });
    es.step(updateAll);
}

void OutputTabs::axisTool(Map map, image::AxisTool tool) {
    core::ErrorScope es("");
    const bool fuel = map == Map::Fuel;
    const bool load = fuel ? tabs_.Fuel_Load_axis_selected : tabs_.Ign_Load_axis_selected;
    ui::Grid &grid = fuel ? (load ? MAP_3D_Grid : RPM_3D_Grid) : (load ? MAP_3D_Ign_Grid : RPM_3D_Ign_Grid);
    const image::Axis axis = load ? image::Axis::Load : image::Axis::Rpm;
    es.step([&] {
        editSteps(image::imageOf(grid), blockOf(map), axis, 0,
                  [&](auto &steps) { image::applyAxisTool(steps, axis, tool, grid.row(), grid.rowSel()); });
    });
    es.step(updateAll);
}

void OutputTabs::Show_axis_grids() {
    core::ErrorScope es("");
    for (Map map : {Map::Fuel, Map::Ignition}) {
        const bool fuel = map == Map::Fuel;
        const image::MapBlock block = blockOf(map);
        const image::Image image = image::imageOf(RPM_3D_Grid);
        es.step([&] { showAxis(fuel ? RPM_3D_Grid : RPM_3D_Ign_Grid, logging::rpmAxisTexts(image, block)); });
        es.step([&] {
            showAxis(fuel ? MAP_3D_Grid : MAP_3D_Ign_Grid,
                     logging::loadAxisTexts(boxlink::logDocument().log(), image, block, loadSlotOf(map)));
        });
    }
    es.step([&] { Show_resolutions(); });
}

void OutputTabs::Show_resolutions() {
    core::ErrorScope es("");
    const QScopedValueRollback<bool> showing(showingResolution_, true);
    for (int i : {0, 1}) {
        const Map map = mapOf(i);
        const image::MapBlock block = blockOf(map);
        const image::Image image = image::imageOf(d_3D_RPM_scroll[size_t(i)]);
        es.step([&] {
            const std::vector<uint8_t> steps = image::axisSteps(image, block, image::Axis::Rpm);
            const std::optional<int> v = image::resolutionOf(steps);
            if (v) d_3D_RPM_scroll[size_t(i)].setValue(*v);
            d_3D_RPM_text[size_t(i)].setText(
                stepsText(steps, [](uint8_t step) { return std::optional(core::plainNumber(62.5 * step)); }));
        });
        es.step([&] {
            // The first load step is where the axis starts, not its resolution.
            const std::vector<uint8_t> steps = image::axisSteps(image, block, image::Axis::Load);
            const std::span<const uint8_t> spacing = steps.size() > 1
                                                         ? std::span<const uint8_t>(steps).subspan(1)
                                                         : std::span<const uint8_t>(steps);
            const std::optional<int> v = image::resolutionOf(spacing);
            if (v) d_3D_MAP_scroll[size_t(i)].setValue(*v);
            const int16_t slot = loadSlotOf(map);
            // A load sensor that cannot convert shows a dash, as its axis shows no points.
            d_3D_MAP_text[size_t(i)].setText(
                stepsText(spacing, [slot](uint8_t step) -> std::optional<QString> {
                    const std::optional<double> value =
                        logging::loadStepValue(boxlink::logDocument().log(), slot, step);
                    if (!value) return std::nullopt;
                    return core::formatNumber(*value, QStringLiteral("0.00"));
                }));
            d_3D_MAP_unit_label[size_t(i)].setCaption(
                logging::loadUnit(boxlink::logDocument().log(), slot).value_or(QString()));
        });
    }
}

} // namespace settings
