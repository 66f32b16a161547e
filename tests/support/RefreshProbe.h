#pragma once
// Watches the full refresh at its first step (the tuning window's signal-conditioning
// checks) while it lives: how many refreshes ran, and a look at the state as each
// began. Every step still reaches the tuning window; `onStep` hears the tuning window's
// steps of the map build, the PWM re-layout, the PWM refresh and the option, digital and
// crank-view steps by name first (and may fail them).
#include <QString>
#include <functional>

#include "core/Installed.h"
#include "ui/SettingsRefresh.h"

namespace testing_support {

class RefreshProbe : public ui::SettingsRefresh {
public:
    RefreshProbe() : real_(&ui::settingsRefresh()) { core::Installed<ui::SettingsRefresh>::set(this); }
    ~RefreshProbe() override { core::Installed<ui::SettingsRefresh>::set(real_); }
    RefreshProbe(const RefreshProbe &) = delete;
    RefreshProbe &operator=(const RefreshProbe &) = delete;

    int refreshes = 0;
    std::function<void()> onStart;
    std::function<void(const QString &step)> onStep;

    void showConditioningChecks(core::ErrorScope &es) override {
        ++refreshes;
        if (onStart) onStart();
        real_->showConditioningChecks(es);
    }
    void showSettingBars(core::ErrorScope &es, const std::function<void()> &mainBars) override {
        real_->showSettingBars(es, mainBars);
    }
    void showFuelConsumption(core::ErrorScope &es, bool withTime) override {
        es.step([&] { step("showFuelConsumption"); });
        real_->showFuelConsumption(es, withTime);
    }
    void showBoundControls() override { real_->showBoundControls(); }
    void showOptionButtons(core::ErrorScope &es) override {
        step("Update_Option_buttons");
        real_->showOptionButtons(es);
    }
    void showDigitalAndEngine(core::ErrorScope &es) override {
        step("Update_Digital_and_engine");
        real_->showDigitalAndEngine(es);
    }
    void showCrankView(core::ErrorScope &es) override {
        step("Update_Crank_view");
        real_->showCrankView(es);
    }
    void showFuelCompLists(core::ErrorScope &es) override { real_->showFuelCompLists(es); }
    void showIgnCompLists(core::ErrorScope &es) override { real_->showIgnCompLists(es); }
    int fuelCompFunction() override { return real_->fuelCompFunction(); }
    bool closedLoopBoost() override { return real_->closedLoopBoost(); }
    void showMapLists(core::ErrorScope &es, MapLists lists) override { real_->showMapLists(es, lists); }
    void initAxisGrids(core::ErrorScope &es) override {
        step("initAxisGrids");
        real_->initAxisGrids(es);
    }
    void layOutAxisGrids(core::ErrorScope &es, MapLists map) override { real_->layOutAxisGrids(es, map); }
    void turnWarningSliders(ui::WarningSliders which, bool falling) override {
        real_->turnWarningSliders(which, falling);
    }
    void showPwm2FuelCorr(core::ErrorScope &es) override {
        step("showPwm2FuelCorr");
        real_->showPwm2FuelCorr(es);
    }
    void showPwmOptions(core::ErrorScope &es) override {
        step("showPwmOptions");
        real_->showPwmOptions(es);
    }
    void showPwmLists(core::ErrorScope &es) override { real_->showPwmLists(es); }
    int pwmFunction(int k) override {
        step("pwmFunction");
        return real_->pwmFunction(k);
    }
    QString loadListText(LoadList list) override { return real_->loadListText(list); }

private:
    void step(const char *name) {
        if (onStep) onStep(QString::fromLatin1(name));
    }
    ui::SettingsRefresh *real_;
};

} // namespace testing_support
