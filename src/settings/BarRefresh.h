/*
 * Lets the full refresh drive the tuning-settings window through an interface, without knowing its
 * controls. The class declares no data of its own, since the values live in the form and the
 * settings image. The axis grids get fixed widths from initAxisGrids and heights from
 * layOutAxisGrids, which has to run again when a map's counts change.
 */
#pragma once
// The tuning-settings window's steps of the full refresh (see ui/SettingsRefresh.h).
#include "ui/SettingsRefresh.h"

namespace settings {

class BarRefresh : public ui::SettingsRefresh {
public:
    // mainBars runs once, between bytes 91 and 100, and not at all when the form cannot be had.
    void showSettingBars(core::ErrorScope &es, const std::function<void()> &mainBars) override;
    void showFuelConsumption(core::ErrorScope &es, bool withTime) override;
    void showBoundControls() override;
    void showOptionButtons(core::ErrorScope &es) override;
    void showDigitalAndEngine(core::ErrorScope &es) override;
    void showCrankView(core::ErrorScope &es) override;
    void showMapLists(core::ErrorScope &es, MapLists lists) override;
    void initAxisGrids(core::ErrorScope &es) override;
    void layOutAxisGrids(core::ErrorScope &es, MapLists map) override;
    void turnWarningSliders(ui::WarningSliders which, bool falling) override;
    void showConditioningChecks(core::ErrorScope &es) override;
    void showFuelCompLists(core::ErrorScope &es) override;
    void showIgnCompLists(core::ErrorScope &es) override;
    int fuelCompFunction() override;
    bool closedLoopBoost() override;
    void showPwm2FuelCorr(core::ErrorScope &es) override;
    void showPwmOptions(core::ErrorScope &es) override;
    void showPwmLists(core::ErrorScope &es) override;
    int pwmFunction(int k) override;
    QString loadListText(LoadList list) override;
};

} // namespace settings
