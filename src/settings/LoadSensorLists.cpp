// The window's own lists of the load sensors and inputs the parts' settings are scaled by:
// a PWM output's load, the AFR control's load sensor, the anti-lag cut-off input and the
// enrichment signal. Each keeps its load slot in step and shows the settings it scales.
#include <array>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/OptionLists.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/KV_settings.h"
#include "ui/RefreshPort.h"

namespace settings {
namespace {

// The main window's bars whose levels are loads of the PWM1 compensation.
constexpr int kCompensationLevels[] = {92, 94};

} // namespace

void KV_settings::pwm_combo_click(int index) {
    core::ErrorScope es("");
    es.step([&] {
        const image::OptionList *entries = image::optionList("pwm_combo", index);
        if (!entries) core::fail(core::kSubscriptOutOfRange);
        const int slot = core::at(entries->slots, pwm_combo.byIndex(index).listIndex());
        core::at(image::settingsState().Slot_PWM_load, index) = int16_t(slot);
    });
    for (int bar : kCompensationLevels)
        es.step([&] {
            if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->mainScrollChange(bar);
        });
}

void KV_settings::Lambda_Load_Combo_Click() {
    // Throttle, MAP, AUX1/12V, AUX2/air temperature.
    static const std::array<int16_t, 4> kSlots{2, 3, 5, 6};
    core::ErrorScope es("");
    // Older datasets keep the slot they had.
    es.step([&] {
        if (core::state().Dataset_ID >= 200)
            image::settingsState().Slot_Lambda_load = core::at(kSlots, Lambda_Load_Combo.listIndex());
    });
    for (int i : {227, 228, 229})
        es.step([&] { tabs_.scroll_Change(i); });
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

void KV_settings::ae_combo_Click() {
    core::ErrorScope es("");
    // Both thresholds are stored again from their bars: a byte of 0, which no bar can
    // show, becomes the bar's value.
    for (int i : {0, 1}) {
        es.step([&] {
            image::ByteScroll &bar = functions_.afe_thr_scroll[size_t(i)];
            image::imageOf(bar).edit(bar.binding().byte, uint8_t(bar.value()), functions_.editEffects());
        });
        es.step([&] { functions_.afe_thr_scroll_Change(i); });
    }
}

} // namespace settings
