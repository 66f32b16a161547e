// The scroll settings: show a bar's value in engineering units and redraw what follows
// it (the bar has stored a move before its handler runs).
#include <QScopedValueRollback>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "link/LogDocument.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "settings/TuningTabs.h"

namespace settings {

void TuningTabs::scroll_Change(int i) {
    core::ErrorScope es(""); // every step runs past a failure; nothing is logged
    es.step([&] { Show_setting_text(i); });
    es.step([&] { Setting_warnings(i); });
    es.step([&] { siblings_.Update_Digital_chart(); });
    es.step([&] { Update_Temp_Chart(); });
    es.step([&] { Update_Battery_Chart(); });
    es.step([&] { Update_Startup_Chart(); });
}

void TuningTabs::Show_setting_text(int i) {
    core::ErrorScope es("");
    SettingScroll *bar = nullptr;
    const ScrollSetting *setting = scrollSetting(i);
    es.step([&] { bar = &scroll.byIndex(i); });
    if (!bar || !setting) return;
    const int v = bar->value();
    es.step([&] {
        const auto shown = settingText(*setting, v);
        if (!shown) return;
        scroll_text.byIndex(i).setText(shown->text);
        if (shown->unit) scroll_unit_label.byIndex(i).setCaption(*shown->unit);
        if (shown->value) core::at(image::settingsState().CardByte_shown_value, i) = *shown->value;
    });
    es.step([&] { Derived_texts(i); });
}

void TuningTabs::Derived_texts(int i) {
    core::ErrorScope es("");
    switch (i) {
    case 18:
    case 20:
        siblings_.Crank_teeth_texts(i);
        break;
    case 37:
    case 173: {
        const double warm = core::Comma_val(scroll_text.byIndex(37).text());
        const double choke = core::Comma_val(scroll_text.byIndex(173).text());
        scroll_text.byIndex(370).setText(
            core::formatNumber(warm * (2 * choke / 100 + 1), QStringLiteral("0.0")));
        break;
    }
    default:
        break;
    }
}

void TuningTabs::Setting_warnings(int i) {
    switch (i) {
    case 21:
        if (core::Comma_val(scroll_text.byIndex(21).text()) > 5)
            core::messages().show(
                QStringLiteral("Warning, Dwell time larger than 5 ms could be dangerous. 3 ms is normal"),
                platform::Buttons::Ok, platform::Icon::Critical);
        break;
    case 23:
        if (scroll.byIndex(23).value() != 255 &&
            scroll_unit_label.byIndex(23).caption() == QLatin1String("bar") &&
            core::Comma_val(scroll_text.byIndex(23).text()) < 1) {
            core::messages().show(
                QStringLiteral("Warning, boost limit is set to vaccum. Fuel cut at atmospheric "
                               "pressure, will make it impossible to start"),
                platform::Buttons::Ok, platform::Icon::Critical);
        }
        break;
    default:
        break;
    }
}

void TuningTabs::Update_Scroll(int nr) {
    core::ErrorScope es("");
    // A byte outside the bar's range is refused: the bar stays and no Change runs.
    es.step([&] { scroll.byIndex(nr).showImage(); });
}

void TuningTabs::Update_scroll_change() {
    static constexpr int kSensorScaled[] = {12,  23,  30,  35,  171, 172, 173, 177, 178, 212, 220, 221, 222,
                                            223, 226, 227, 228, 229, 233, 234, 238, 239, 243, 244, 248, 249};
    for (int i : kSensorScaled)
        scroll_Change(i);
    for (int i = 980; i <= 996; ++i)
        scroll_Change(i);
    // The load-axis steps of both maps follow the sensors in use.
    core::ErrorScope es("");
    const QString step = core::formatNumber(image::settingsState().Load_step_value, QStringLiteral("0.00"));
    es.step([&] { siblings_.loadStepText(0).setText(step); });
    es.step([&] { siblings_.loadStepText(1).setText(step); });
    const auto unitOf = [](int slot) {
        return logging::loadUnit(boxlink::logDocument().log(), slot).value();
    };
    es.step([&] { siblings_.loadStepUnit(0).setCaption(unitOf(image::settingsState().Slot_Fuel_load)); });
    es.step([&] { siblings_.loadStepUnit(1).setCaption(unitOf(image::settingsState().Slot_Ign_load)); });
}

void TuningTabs::scroll_16b_Change(int i) {
    core::ErrorScope es("");
    image::Image image = image::imageOf(scroll_16b.byIndex(i));
    // Only a move stores (unmarked: a full write carries the pair).
    if (!showing16b_) es.step([&] { image.edit(image::Word{i, i + 1}, scroll_16b.byIndex(i).value(), 0); });
    // Both texts follow the image, whichever bar moved.
    for (int low : {80, 82})
        es.step([&] { scroll_text.byIndex(low).setText(QString::number(image.word({low, low + 1}))); });
}

void TuningTabs::Show_16b_from_image(int i) {
    core::ErrorScope es("");
    es.step([&] {
        ui::ScrollBar &bar = scroll_16b.byIndex(i);
        const int stored = image::imageOf(bar).word({i, i + 1});
        // A pair above the bar's end is shown at the end and kept as it is.
        const QScopedValueRollback<bool> showing(showing16b_, true);
        if (bar.value() == std::min(stored, 32767))
            scroll_16b_Change(i);
        else
            bar.setValue(std::min(stored, 32767));
    });
}

} // namespace settings
