// The full refresh's step for the setting bars: the tuning-settings window's bars in its
// order (its own slot), the main window's ignition-compensation bars at their place there.
#include "core/ErrorScope.h"
#include "mainwin/BoostProgMain.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {

void BoostProgMain::Update_Setting_Scrolls(core::ErrorScope &es) {
    auto ownBars = [&] {
        for (int i = 96; i <= 99; ++i) {
            es.step([&] { scroll.byIndex(i).showImage(); });
            // Text and chart follow even when the value was already there.
            es.step([&] { scroll_Change(i); });
        }
    };
    if (ui::hasSettingsRefresh())
        ui::settingsRefresh().showSettingBars(es, ownBars);
    else
        ownBars();
}

void BoostProgMain::Show_Fuel_Consumption(core::ErrorScope &es, bool withTime) {
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().showFuelConsumption(es, withTime);
}

} // namespace mainwin
