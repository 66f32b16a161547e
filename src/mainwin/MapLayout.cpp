// The build of the map views and their re-layout. Neither writes an image byte or a
// change mark; the views' own steps are named in the order they must run.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/ByteDefinitionState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/MainState.h"
#include "mainwin/Map3DViewsFace.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/StepFailure.h"
#include "mainwin/Tables2DFace.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

constexpr int16_t kMapTableRows = 21;
constexpr int16_t kPwm2FuelCorrRows = 5;

// The last step of the map build: the tuning window's axis grids and PWM2 correction grid.
void initTuningAxisGrids() {
    core::ErrorScope es("");
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().initAxisGrids(es);
    passOn(es);
}

// Holds a flag set for a scope and clears it on every way out.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : flag_(&flag) { *flag_ = true; }
    ~FlagScope() { release(); }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;
    void release() {
        if (flag_) *flag_ = false;
        flag_ = nullptr;
    }

private:
    bool *flag_;
};

} // namespace

void BoostProgMain::Init_Tabs() {
    core::CoreState &core = core::state();
    core::ErrorScope es("Init tabs");
    es.step([&] {
        mainState().Fuel_MAP_table_rows = kMapTableRows;
        image::byteDefinitions().Fuel_RPM_table_rows = kMapTableRows;
    });
    {
        // Re-layouts asked for by the steps below wait for the one at the end.
        FlagScope running(core.Init_Tabs_running);
        es.step([&] { ui::choicesPort().fillTuningLists(es); });
        es.step([&] { tables2d().Init_2D_Tables(); });
        es.step([&] { maps3d().Init_3D_Maps(); });
        es.step([&] {
            mainState().PWM_table_rows = kMapTableRows;
            pwm().Init_PWM_Maps();
        });
        es.step([&] {
            image::byteDefinitions().PWM2_fuel_corr_rows = kPwm2FuelCorrRows;
            initTuningAxisGrids();
        });
    }
    es.step([&] { Update_Tabs(); });
}

void BoostProgMain::Update_Tabs() {
    const core::CoreState &core = core::state();
    core::ErrorScope es("Update tabs");
    // During the build or a full refresh: the build ends with its own re-layout, and a
    // refresh's callers run one after it.
    if (core.Init_Tabs_running || core.Update_All_running) return;
    es.step([&] { Update_Temp_Polarity(); });
    es.step([&] { tables2d().Update_2D_Tables(); });
    es.step([&] { maps3d().Update_3D_Maps(); });
    es.step([&] { pwm().Update_PWM_Maps(); });
    es.step([&] { Show_Right_Tabs(); });
}

} // namespace mainwin
