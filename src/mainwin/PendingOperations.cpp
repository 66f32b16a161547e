// Minimal forms of main-window operations whose views are built later: each only
// reports its call, so callers can be built and tested against them now. Those whose
// owner exists also hand the call on to it.
#include "mainwin/BoostProgMain.h"
#include "ui/Commands.h"
#include "ui/Env.h"

namespace mainwin {
namespace {
void report(BoostProgMain &w, const char *operation) {
    if (w.entryHook) w.entryHook(QString::fromLatin1(operation));
}
} // namespace

void BoostProgMain::Update_ADG_checks() {
    report(*this, "Update_ADG_checks");
}
void BoostProgMain::Update_Ig2nd_table() {
    report(*this, "Update_Ig2nd_table");
}
void BoostProgMain::Update_Fuel_size_and_load() {
    report(*this, "Update_Fuel_size_and_load");
}
void BoostProgMain::Update_Fuel_comp_lists() {
    report(*this, "Update_Fuel_comp_lists");
}
void BoostProgMain::Update_Fuel_comp_tables() {
    report(*this, "Update_Fuel_comp_tables");
}
void BoostProgMain::Update_Lambda_table() {
    report(*this, "Update_Lambda_table");
}
void BoostProgMain::Update_Fuel_3D_map() {
    report(*this, "Update_Fuel_3D_map");
}
void BoostProgMain::Update_Ign_size_and_load() {
    report(*this, "Update_Ign_size_and_load");
}
void BoostProgMain::Update_Ign_comp_lists() {
    report(*this, "Update_Ign_comp_lists");
}
void BoostProgMain::Update_Ign_3D_map() {
    report(*this, "Update_Ign_3D_map");
}
void BoostProgMain::Update_PWM2_fuel_corr() {
    report(*this, "Update_PWM2_fuel_corr");
}
void BoostProgMain::Update_PWM_controls() {
    report(*this, "Update_PWM_controls");
}
void BoostProgMain::Update_Option_buttons() {
    report(*this, "Update_Option_buttons");
}
void BoostProgMain::Update_Digital_and_engine() {
    report(*this, "Update_Digital_and_engine");
}
void BoostProgMain::Update_Crank_view() {
    report(*this, "Update_Crank_view");
}
void BoostProgMain::Update_3D_map_window() {
    report(*this, "Update_3D_map_window");
}
void BoostProgMain::Show_Right_Tabs() {
    report(*this, "Show_Right_Tabs");
}
void BoostProgMain::Show_Right_Tabs_Adjust_Current_Frame() {
    report(*this, "Show_Right_Tabs_Adjust_Current_Frame");
}
void BoostProgMain::Get_igmap_maxmin() {
    report(*this, "Get_igmap_maxmin");
}
void BoostProgMain::Get_igrpm_maxmin() {
    report(*this, "Get_igrpm_maxmin");
}
void BoostProgMain::Get_fuelmap_maxmin() {
    report(*this, "Get_fuelmap_maxmin");
}
void BoostProgMain::Get_fuelrpm_maxmin() {
    report(*this, "Get_fuelrpm_maxmin");
}
void BoostProgMain::Get_fuellambda_maxmin() {
    report(*this, "Get_fuellambda_maxmin");
}
void BoostProgMain::Get_pwm_map_maxmin() {
    report(*this, "Get_pwm_map_maxmin");
}
void BoostProgMain::Get_pwm_rpm_maxmin() {
    report(*this, "Get_pwm_rpm_maxmin");
}
void BoostProgMain::Update_Temp_Polarity() {
    report(*this, "Update_Temp_Polarity");
}
void BoostProgMain::Init_2D_Tables() {
    report(*this, "Init_2D_Tables");
}
void BoostProgMain::Init_3D_Maps() {
    report(*this, "Init_3D_Maps");
}
void BoostProgMain::Init_PWM_Maps() {
    report(*this, "Init_PWM_Maps");
}
void BoostProgMain::Init_Axis_Grids() {
    report(*this, "Init_Axis_Grids");
}
void BoostProgMain::Update_2D_Tables() {
    report(*this, "Update_2D_Tables");
}
void BoostProgMain::Update_3D_Maps() {
    report(*this, "Update_3D_Maps");
}
void BoostProgMain::Update_PWM_Maps() {
    report(*this, "Update_PWM_Maps");
}
void BoostProgMain::Show_Log_Row_Def() {
    report(*this, "KV_Log_Setup.Show_Log_Row_Def");
    ui::commands().showLogRowDef();
}
void BoostProgMain::Show_Log_Settings_tab() {
    report(*this, "KV_Log_Setup.Show_Log_Settings_tab");
    ui::commands().showLogSettingsTab();
}
void BoostProgMain::Select_Log_Sensor(int row, int sensor) {
    if (entryHook) entryHook(QStringLiteral("KV_Log_Setup.Log_Sensor_combo(%1)=%2").arg(row).arg(sensor));
}
void BoostProgMain::Write_Fast_while_logging() {
    report(*this, "Write_Fast_while_logging");
}
void BoostProgMain::save_to_undolist() {
    report(*this, "save_to_undolist");
}
void BoostProgMain::Set_Crank_view(int angle) {
    if (entryHook) entryHook(QStringLiteral("KV_CrankView.CrankView_VScroll=%1").arg(angle));
}

} // namespace mainwin
