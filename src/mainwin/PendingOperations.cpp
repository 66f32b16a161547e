// Minimal forms of operations whose views are built later in other windows (the pages'
// own are in their parts): each only reports its call, so callers can be built and
// tested against them now. Those whose owner exists also hand the call on to it.
#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"
#include "ui/Env.h"
#include "ui/SettingsRefresh.h"
#include "ui/TransferPort.h"
#include "ui/WindowPort.h"

namespace mainwin {
void BoostProgMain::Update_ADG_checks() {
    tables2d().Update_ADG_checks();
}
void BoostProgMain::Show_Log_Row_Def() {
    ui::windowPort().showLogRowDef();
}
void BoostProgMain::Show_Log_Settings_tab() {
    ui::windowPort().showLogSettingsTab();
}
void BoostProgMain::Select_Log_Sensor(int row, int sensor) {
    ui::transferPort().selectLogSensor(row, sensor);
}
void BoostProgMain::Set_Crank_view(int angle) {
    if (ui::hasPort<ui::WindowPort>()) ui::windowPort().setCrankView(angle);
}

} // namespace mainwin
