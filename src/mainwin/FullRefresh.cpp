// The full refresh: every view brought in line with the settings image, in a fixed
// order. It refuses to run inside itself, keeps the undo list still for its handlers,
// and reports failures at two points instead of to its caller.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainScroll.h"
#include "mainwin/MainState.h"
#include "mainwin/Map3DViewsFace.h"
#include "mainwin/Map3DWindow.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/Tables2DFace.h"
#include "ui/Env.h"
#include "ui/FormRegistry.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

// A 3-D map window not shown is not computed.
void redrawShown3DMapWindow() {
    if (!ui::forms().loaded<Map3DWindow>()) return;
    Map3DWindow &w = ui::form<Map3DWindow>();
    if (w.shown()) w.Update_3D();
}

// Both flags end clear on every way out, whatever they were before.
class RefreshFlags {
public:
    explicit RefreshFlags(core::CoreState &core) : core_(core) {
        core_.Update_All_running = true;
        mainState().Undo_suppress = true;
    }
    ~RefreshFlags() {
        mainState().Undo_suppress = false;
        core_.Update_All_running = false;
    }
    RefreshFlags(const RefreshFlags &) = delete;
    RefreshFlags &operator=(const RefreshFlags &) = delete;

private:
    core::CoreState &core_;
};

// The setting bars: the tuning-settings window's bars in its order (its own slot), the
// main window's ignition-compensation bars at their place there.
void Update_Setting_Scrolls(BoostProgMain &w, core::ErrorScope &es) {
    CompensationBars &bars = w.compensation();
    auto ownBars = [&] {
        for (int i = 96; i <= 99; ++i) {
            es.step([&] { bars.scroll.byIndex(i).showImage(); });
            // Text and chart follow even when the value was already there.
            es.step([&] { bars.scroll_Change(i); });
        }
    };
    if (ui::hasSettingsRefresh())
        ui::settingsRefresh().showSettingBars(es, ownBars);
    else
        ownBars();
}

// The fuel-consumption counters.
void Show_Fuel_Consumption(core::ErrorScope &es, bool withTime) {
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().showFuelConsumption(es, withTime);
}

} // namespace

void BoostProgMain::Update_All() {
    core::CoreState &core = core::state();
    // Handlers fired below, repair messages and callers' own nesting land here.
    if (core.Update_All_running) return;
    core::ErrorScope es(QStringLiteral("Update All"));
    {
        RefreshFlags flags(core);
        es.step([&] { tables2d().Update_ADG_checks(); });
        es.step([&] { tables2d().Update_Ig2nd_table(); });
        // Each size list before its map's count bytes and grids, each load list
        // before its map's load axis.
        es.step([&] { maps3d().Update_Fuel_size_and_load(); });
        es.step([&] { tables2d().Update_Fuel_comp_lists(); });
        es.step([&] { tables2d().Update_Fuel_comp_tables(); });
        es.step([&] { tables2d().Update_Lambda_table(); });
        es.step([&] { maps3d().Update_Fuel_3D_map(); });
        es.step([&] { maps3d().Update_Ign_size_and_load(); });
        es.step([&] { tables2d().Update_Ign_comp_lists(); });
        es.step([&] { maps3d().Update_Ign_3D_map(); });
        es.step([&] { pwm().Update_PWM2_fuel_corr(); });
        es.step([&] { pwm().Update_PWM_controls(); });
        Update_Setting_Scrolls(*this, es);
        es.step([&] {
            if (ui::hasSettingsRefresh()) ui::settingsRefresh().showBoundControls();
        });
        // The tuning window's steps: each of its controls is a step of its own.
        const bool settings = ui::hasSettingsRefresh();
        es.step([&] {
            if (settings) ui::settingsRefresh().showOptionButtons(es);
        });
        es.step([&] {
            if (settings) ui::settingsRefresh().showDigitalAndEngine(es);
        });
        mainState().Undo_suppress = false;
        es.step([&] {
            if (settings) ui::settingsRefresh().showCrankView(es);
        });
        es.finish();
        Show_Fuel_Consumption(es, false);
        es.step([] { redrawShown3DMapWindow(); });
    }
    es.finish();
}

} // namespace mainwin
