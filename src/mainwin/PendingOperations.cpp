// Minimal forms of operations whose views are built later in other windows (the pages'
// own are in their parts): each only reports its call, so callers can be built and
// tested against them now. Those whose owner exists also hand the call on to it.
#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"
#include "ui/Commands.h"
#include "ui/Env.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {
void report(BoostProgMain &w, const char *operation) {
    if (w.entryHook) w.entryHook(QString::fromLatin1(operation));
}
} // namespace

void BoostProgMain::Update_ADG_checks() {
    tables2d().Update_ADG_checks();
}
void BoostProgMain::Show_Log_Row_Def() {
    ui::commands().showLogRowDef();
}
void BoostProgMain::Show_Log_Settings_tab() {
    ui::commands().showLogSettingsTab();
}
void BoostProgMain::Select_Log_Sensor(int row, int sensor) {
    ui::commands().selectLogSensor(row, sensor);
}
void BoostProgMain::Set_Crank_view(int angle) {
    if (ui::hasCommands()) ui::commands().setCrankView(angle);
}
void BoostProgMain::Update_Fuel_hp_label() {
    report(*this, "KV_AutoSetup_frm.Update_Fuel_hp_label");
}
void BoostProgMain::Set_Guide_fuel_label(const QString &text) {
    if (entryHook) entryHook("KV_AutoSetup_frm.Seq_Semiseq_fuel_label=" + text);
}

} // namespace mainwin
