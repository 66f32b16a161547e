// The full refresh's step for the setting bars: every single-byte and 16-bit setting
// of the tuning-settings window and the main window's ignition-compensation bars take
// the image's values, in the window's order. Only a bar whose value changes runs its
// handler; a byte its bar cannot hold is refused and reported, never clamped.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelConsumptionText.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace core {
namespace {

// The antispin bars (bytes 2000 and up) keep what they show.
constexpr int kLastRefreshedByte = 1023;

void showBars(settings::KV_settings &kv, ErrorScope &es, int first, int last) {
    for (const settings::ScrollSetting &s : settings::scrollSettings())
        if (s.byte >= first && s.byte <= last) es.step([&] { kv.scroll.byIndex(s.byte).showImage(); });
}

} // namespace

void BoostProgMain::Update_Setting_Scrolls(ErrorScope &es) {
    settings::KV_settings *kv = nullptr;
    es.step([&] { kv = &ui::form<settings::KV_settings>(); });
    if (!kv) return;
    showBars(*kv, es, 0, 78);
    Show_Fuel_Consumption(es, true);
    showBars(*kv, es, 79, 79);
    for (int i : {80, 82})
        es.step([&] { kv->Show_16b_from_image(i); });
    showBars(*kv, es, 84, 91);
    for (int i = 96; i <= 99; ++i) {
        es.step([&] { scroll.byIndex(i).showImage(); });
        // Text and chart follow even when the value was already there.
        es.step([&] { scroll_Change(i); });
    }
    showBars(*kv, es, 100, kLastRefreshedByte);
}

void BoostProgMain::Show_Fuel_Consumption(ErrorScope &es, bool withTime) {
    es.step([&] {
        auto &kv = ui::form<settings::KV_settings>();
        const FuelConsumptionTexts texts = fuelConsumptionTexts(core::state().CardBytes);
        kv.FuelConsump_label.byIndex(0).setCaption(texts.distance);
        kv.FuelConsump_label.byIndex(1).setCaption(texts.fuel);
        if (withTime) kv.FuelConsump_label.byIndex(2).setCaption(texts.time);
    });
}

} // namespace core
