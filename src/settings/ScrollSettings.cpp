// The scroll settings: store the bar's value, show it in engineering units, redraw.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "settings/KV_settings.h"
#include "settings/MainWindowLink.h"
#include "settings/TuningTabs.h"

namespace settings {

void TuningTabs::scroll_Change(int i) {
    core::ErrorScope es(""); // every step runs past a failure; nothing is logged
    SettingScroll *bar = nullptr;
    const ScrollSetting *setting = scrollSetting(i);
    es.step([&] { bar = &scroll.byIndex(i); });
    if (!bar || !setting) return;
    const int v = bar->value();
    es.step([&] { bar->store(); });

    bool textBuilt = setting->shown == Shown::NotRebuilt; // an unchanged text is read back
    es.step([&] {
        const auto shown = settingText(*setting, v);
        if (!shown) return;
        scroll_text.byIndex(i).setText(shown->text);
        if (shown->unit) scroll_unit_label.byIndex(i).setCaption(*shown->unit);
        textBuilt = !(setting->shown == Shown::BoostOrOff && v == 255);
    });
    es.step([&] {
        if (textBuilt)
            core::at(image::settingsState().CardByte_shown_value, i) =
                core::numberValue(scroll_text.byIndex(i).text());
    });

    es.step([] {
        if (core::Installed<MainWindowLink>::exists())
            core::Installed<MainWindowLink>::get().updateDigitalChart();
    });
    es.step([&] { Update_Temp_Chart(); });
    es.step([&] { Update_Battery_Chart(); });
    es.step([&] { Update_Startup_Chart(); });
}

void TuningTabs::Update_Scroll(int nr) {
    core::ErrorScope es("");
    // A byte outside the bar's range is refused: the bar stays and no Change runs.
    es.step([&] { scroll.byIndex(nr).setValue(core::at(core::state().CardBytes, nr)); });
}

void TuningTabs::Update_scroll_change() {
    static constexpr int kSensorScaled[] = {12,  23,  30,  35,  171, 172, 173, 177, 178, 212, 220, 221, 222,
                                            223, 226, 227, 228, 229, 233, 234, 238, 239, 243, 244, 248, 249};
    for (int i : kSensorScaled)
        scroll_Change(i);
    for (int i = 980; i <= 996; ++i)
        scroll_Change(i);
    // The load-axis steps of both maps follow the sensors in use.
    auto *window = dynamic_cast<KV_settings *>(&form_);
    if (!window) return;
    core::ErrorScope es("");
    const QString step = core::formatNumber(image::settingsState().Load_step_value, QStringLiteral("0.00"));
    es.step([&] { window->d_3D_MAP_text[0].setText(step); });
    es.step([&] { window->d_3D_MAP_text[1].setText(step); });
    const auto unitOf = [](int slot) {
        const int sensor = core::sensorOfSlot(slot);
        const auto &defs = logging::state().Log_Sens_Def_Tab;
        return core::at(core::at(defs, sensor), logging::kPropUnit);
    };
    es.step(
        [&] { window->d_3D_MAP_unit_label[0].setCaption(unitOf(image::settingsState().Slot_Fuel_load)); });
    es.step([&] { window->d_3D_MAP_unit_label[1].setCaption(unitOf(image::settingsState().Slot_Ign_load)); });
}

void TuningTabs::scroll_16b_Change(int i) {
    core::ErrorScope es("");
    auto &bytes = core::state().CardBytes;
    es.step([&] {
        const int v = scroll_16b.byIndex(i).value();
        core::at(bytes, i) = static_cast<uint8_t>(v % 256);
        core::at(bytes, i + 1) = static_cast<uint8_t>(v / 256);
    });
    // Both texts follow the image, whichever bar moved; neither pair is marked.
    es.step([&] { scroll_text.byIndex(80).setText(QString::number(bytes[81] * 256 + bytes[80])); });
    es.step([&] { scroll_text.byIndex(82).setText(QString::number(bytes[83] * 256 + bytes[82])); });
}

void TuningTabs::Show_16b_from_image(int i) {
    core::ErrorScope es("");
    es.step([&] {
        const auto &bytes = core::state().CardBytes;
        const int stored = core::at(bytes, i + 1) * 256 + core::at(bytes, i);
        const int capped = std::min(stored, 32767);
        ui::ScrollBar &bar = scroll_16b.byIndex(i);
        const bool moves = bar.value() != capped;
        bar.setValue(capped);
        // A bar already at the cap runs no Change, yet the pair above it must become the
        // value the window shows and the box gets.
        if (!moves && stored != capped) scroll_16b_Change(i);
    });
}

} // namespace settings
