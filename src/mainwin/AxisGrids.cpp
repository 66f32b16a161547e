// The last step of the map build: the tuning window's axis grids and PWM2 correction grid.
#include "core/ErrorScope.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/StepFailure.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {

void BoostProgMain::Init_Axis_Grids() {
    core::ErrorScope es("");
    if (ui::hasSettingsRefresh()) ui::settingsRefresh().initAxisGrids(es);
    passOn(es);
}

} // namespace mainwin
