// The digital outputs' functions and analog inputs: the levels each function uses,
// forces or greys, the input's sensor slot, and the fan temperature that only a
// "Fan control" output uses.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/OptionLists.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/DigitalRules.h"
#include "settings/KV_settings.h"

namespace settings {
namespace {

constexpr int kFanTemperature = 30;

} // namespace

void KV_settings::digital_combo_Click(int n) {
    core::ErrorScope es(""); // a failing step is passed over, unreported
    const int b = digitalBlock(n);
    int index = -1;
    es.step([&] { index = digital_combo.byIndex(n).listIndex(); });
    if (const std::optional<DigitalFunction> f = digitalFunction(index)) {
        const auto levels = [&](int on, Levels rule) {
            if (rule == Levels::Forced) {
                es.step([&] { show_scroll(on, false, 0); });
                es.step([&] { show_scroll(on + 1, false, 255); });
            } else {
                for (int i : {on, on + 1})
                    es.step([&] { show_scroll(i, rule == Levels::Enabled); });
            }
        };
        levels(b + 1, f->rpm);
        levels(b + 3, f->analog);
        es.step([&] { show_sens(n, f->sensorInput); });
        es.step([&] { outputs_.Dig_chart_frame.byIndex(n).setVisible(f->chart); });
    }
    // The list's own store and the forced levels mark what they change; a refresh that
    // only shows the image's function changes and marks nothing.
    // A user's choice: the fan temperature follows at once (the image's choices are the
    // full refresh's own step).
    if (!core::state().Update_All_running) es.step([&] { show_fan_scroll(); });
}

void KV_settings::Digital_sensor_combo_Click(int n) {
    core::ErrorScope es("");
    const int b = digitalBlock(n);
    es.step([&] {
        const int index = Digital_sensor_combo.byIndex(n).listIndex();
        const image::OptionList *list = image::optionList("Digital_sensor_combo", n);
        if (!list || index < 0 || size_t(index) >= list->slots.size()) return;
        const int slot = list->slots[size_t(index)];
        if (slot != image::kSlotUnchanged) image::settingsState().Slot_Digital_out[size_t(n)] = int16_t(slot);
    });
    // The analog levels in the new sensor's unit; the bytes stay.
    es.step([&] { tabs_.scroll_Change(b + 3); });
    es.step([&] { tabs_.scroll_Change(b + 4); });
}

void KV_settings::show_scroll(int index, bool enabled, std::optional<int> value) {
    core::ErrorScope es("");
    if (!enabled && value) es.step([&] { tabs_.scroll.byIndex(index).setValue(*value); });
    es.step([&] { tabs_.scroll_label.byIndex(index).setEnabled(enabled); });
    es.step([&] { tabs_.scroll.byIndex(index).setEnabled(enabled); });
    es.step([&] { tabs_.scroll_text.byIndex(index).setEnabled(enabled); });
    es.step([&] { tabs_.scroll_unit_label.byIndex(index).setEnabled(enabled); });
}

void KV_settings::show_sens(int n, bool enabled) {
    core::ErrorScope es("");
    es.step([&] { outputs_.Digital_Sensor_label.byIndex(n).setEnabled(enabled); });
    es.step([&] { Digital_sensor_combo.byIndex(n).setEnabled(enabled); });
    es.step([&] { outputs_.Dig_chart_frame.byIndex(n).setVisible(enabled); });
}

void KV_settings::show_fan_scroll() {
    bool fan = false;
    for (BoundList &list : digital_combo)
        fan = fan || list.listIndex() == kFanControl;
    show_scroll(kFanTemperature, fan, 0);
}

} // namespace settings
