// Launch and anti-lag (tab 0): the cut-off input and its direction. The direction is
// not the user's: it follows the chosen input's sensor, so that a higher temperature
// always lies to the right of byte 177's bar.
#include <array>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/KV_settings.h"
#include "ui/RefreshPort.h"

namespace settings {

void FunctionTabs::AntiLag_ExtraAir_selection_Click(int Index) {
    core::ErrorScope es("");
    // The group has stored bit 6 of byte 182; the bar keeps its value.
    es.step([&] {
        SettingScroll &bar = tabs_.scroll.byIndex(177);
        const int v = bar.value();
        if (Index == 1)
            bar.setRange(255, 0);
        else
            bar.setRange(0, 255);
        bar.setValue(v);
    });
    es.step([&] { markAndWrite({177, 182}); });
}

void KV_settings::Anti_lag_sensor_combo_Click() {
    // The inputs' fixed slots: none, coolant, AUX1, AUX2.
    static const std::array<int16_t, 4> kSlots{0, 4, 5, 6};
    core::ErrorScope es("");
    const int k = Anti_lag_sensor_combo.listIndex();
    const std::array<ui::Control *, 4> cutOff{&tabs_.scroll_label.byIndex(177), &tabs_.scroll.byIndex(177),
                                              &tabs_.scroll_text.byIndex(177),
                                              &tabs_.scroll_unit_label.byIndex(177)};
    for (BoundOption &option : functions_.AntiLag_ExtraAir_selection)
        es.step([&] { option.setEnabled(false); });
    for (ui::Control *c : cutOff)
        es.step([&] { c->setEnabled(true); });
    es.step([] {
        if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->updateTempPolarity();
    });
    es.step([&] {
        image::SettingsState &s = image::settingsState();
        s.Slot_Antilag_temp = core::at(kSlots, k);
        if (k == 0) {
            for (ui::Control *c : cutOff)
                c->setEnabled(false);
            return;
        }
        const image::SensorFalling &falling = s.Sensor_falling;
        const int ntc = (k == 1 ? falling.coolant : k == 2 ? falling.aux1 : falling.aux2) ? 1 : 0;
        BoundOption &option = functions_.AntiLag_ExtraAir_selection[size_t(ntc)];
        image::imageOf(option).edit(functions_.AntiLag_ExtraAir_group.field(), ntc, functions_.editEffects());
        // Selecting it runs its click, which applies it; a selected one is applied here.
        if (option.value())
            functions_.AntiLag_ExtraAir_selection_Click(ntc);
        else
            option.showImage();
    });
    es.step([&] { tabs_.scroll_Change(177); });
    es.step([&] { functions_.markAndWrite({177, 185}); });
}

} // namespace settings
