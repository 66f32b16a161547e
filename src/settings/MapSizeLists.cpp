// The map sizes and load sensors of the fuel (tab 13) and ignition (tab 1) maps. Each
// list's row stores its field with its effects; the handlers keep the count and slot
// variables in step and write what the field implies beyond itself.
#include <string>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/MapBlock.h"
#include "image/OptionLists.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/KV_settings.h"
#include "ui/MainDisplays.h"
#include "ui/RefreshPort.h"

namespace settings {
namespace {

const image::OptionList &entriesOf(const ui::ComboBox &list) {
    const image::OptionList *entries = image::optionList(list.name().toStdString(), list.index());
    if (!entries) core::fail(core::kSubscriptOutOfRange);
    return *entries;
}

int16_t slotOf(const ui::ComboBox &list) {
    return int16_t(core::at(entriesOf(list).slots, list.listIndex()));
}

// The list's size into the count variables and the block's two count bytes (with the
// new column count); `marks` as the map's rule says.
void applySize(const ui::ComboBox &list, int16_t &cols, int16_t &rows, int base, unsigned marks) {
    const image::MapSize size = core::at(entriesOf(list).sizes, list.listIndex());
    cols = int16_t(size.columns);
    rows = int16_t(size.rows);
    const image::MapBlock block{base, cols, rows};
    image::Image image = image::imageOf(list);
    image.edit(block.base, uint8_t(cols), marks);
    image.edit(block.rowCountByte(), uint8_t(rows), marks);
}

// A load list's slot variable follows its entry.
void keepSlot(int16_t &slot, const ui::ComboBox &list) {
    core::ErrorScope es("");
    es.step([&] { slot = slotOf(list); });
}

bool refreshing() {
    return core::state().Update_All_running;
}

} // namespace

void KV_settings::FUEL_3D_MAP_Size_Combo_Click() {
    core::ErrorScope es("");
    auto &s = image::settingsState();
    // A full write carries the new counts.
    es.step([&] {
        applySize(FUEL_3D_MAP_Size_Combo, s.Fuel_3D_cols, s.Fuel_3D_rows, core::state().Fuel_3D_base, 0);
    });
}

void KV_settings::Ign_3D_MAP_Size_Combo_Click() {
    core::ErrorScope es("");
    auto &s = image::settingsState();
    // The row's own edit asks for the fast write that carries these marks.
    es.step([&] {
        applySize(Ign_3D_MAP_Size_Combo, s.Ign_3D_cols, s.Ign_3D_rows, core::state().Ign_3D_base,
                  image::effect::Mark);
    });
}

void KV_settings::FUEL_3D_MAP_Combo_Click() {
    keepSlot(image::settingsState().Slot_Fuel_load, FUEL_3D_MAP_Combo);
    // The sensor-scaled settings show the new load sensor's units.
    if (!refreshing()) tabs_.Update_scroll_change();
}

void KV_settings::FUEL_2nd_MAP_Combo_Click() {
    keepSlot(image::settingsState().Slot_Fuel_comp1, FUEL_2nd_MAP_Combo);
}

void KV_settings::FUEL_3rd_MAP_Combo_Click() {
    keepSlot(image::settingsState().Slot_Fuel_comp2, FUEL_3rd_MAP_Combo);
}

void KV_settings::FUEL_2nd_MAP_Function_Combo_Click() {
    core::ErrorScope es("");
    constexpr int kCompensate = 1;
    const bool compensate = FUEL_2nd_MAP_Function_Combo.listIndex() == kCompensate;
    for (size_t i = 0; i < 2; ++i)
        es.step([&] { outputs_.Fuel2nd_scale_frame[i].setVisible(compensate); });
    es.step([&] {
        if (!core::Installed<ui::MainDisplays>::exists()) return;
        auto &main = ui::mainDisplays();
        main.setFuelTabCaption(1,
                               compensate ? QStringLiteral("1st Fuel comp") : QStringLiteral("2nd Fuel MAP"));
        main.setFuelTabCaption(2,
                               compensate ? QStringLiteral("2nd Fuel comp") : QStringLiteral("2nd Fuel RPM"));
    });
    if (compensate) return;
    es.step([] {
        core::messages().show(QStringLiteral("This 2nd fuel mode is not active in ID210"),
                              platform::Buttons::Ok, platform::Icon::Critical);
    });
    // Only "COMPENSATE %" stays: choosing it runs this handler once more.
    es.step([&] { FUEL_2nd_MAP_Function_Combo.select(kCompensate); });
}

void KV_settings::ig_pos_combo_Click() {
    keepSlot(image::settingsState().Slot_Ign_load, ig_pos_combo);
}

void KV_settings::ig_2nd_combo_Click() {
    keepSlot(image::settingsState().Slot_Ign_comp1, ig_2nd_combo);
}

void KV_settings::ig_3rd_combo_Click() {
    keepSlot(image::settingsState().Slot_Ign_comp2, ig_3rd_combo);
    core::ErrorScope es("");
    // The main window's bars 96 and 98 are levels of this load sensor.
    for (int bar : {96, 98})
        es.step([&] {
            if (auto *refresh = ui::portIfInstalled<ui::RefreshPort>()) refresh->mainScrollChange(bar);
        });
}

} // namespace settings
