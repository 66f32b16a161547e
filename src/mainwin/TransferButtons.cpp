// Button enabling around transfers, and the main window's tab changes.
#include "core/Context.h"
#include "link/LinkState.h"
#include "ui/Env.h"
#include "mainwin/BoostProgMain.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "mainwin/OtherWindows.h"

namespace core {

void BoostProgMain::Handle_button_enable(bool state) {
    // The line of this procedure carries no description.
    ErrorScope es("");
    auto set = [&](ui::Control &c) { es.step([&] { c.setEnabled(state); }); };
    for (ui::Control *c : {&Connect_Info, &cmd_ONLINE})
        set(*c);
    es.step([&] { otherWindows().setOnlineButtonEnabled(state); });
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &Write_bin_command_cmd, &Read_bin_command_cmd, &Verify_bR_Settings,
             &Write_Logmem_bin_command_cmd, &Read_Logmem_bin_command_cmd, &EE_Read_Settings,
             &EE_Write_Settings_Fast, &Com_write, &Com_Read, &Com_Verify, &Read_Card_Inbox_cmd,
             &Check_Card_Present_cmd})
        set(*c);
    for (size_t i = 0; i < plus_3D.size(); ++i) {
        set(plus_3D[i]);
        set(minus_3D[i]);
    }
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &steep_RPM_3D,   &flat_RPM_3D,   &steep_Load_3D_B, &flat_Load_3D_B,
             &steep_RPM_3D_L, &flat_RPM_3D_L, &flat_Load_3D,    &steep_Load_3D,
             &Even_Rows_cmd,  &Even_Cols_cmd, &scale_table_3D,  &set_table_3D,
             &plus,           &minus,         &steep,           &steep_L,
             &flat,           &flat_L,        &scale_table,     &set_table})
        set(*c);
    if (es.failed()) core::debugLog().write(QStringLiteral("Error in Handle button enable"));
}

void BoostProgMain::sstab_Main_Click() {
    ErrorScope es("sstab main click");
    switch (sstab_Main.tab()) {
    case 0:
        es.step([&] { Start_Logg_cmd_frame.setVisible(true); });
        // A transfer waiting inside its exchange keeps its buttons off: a second
        // transfer must not start on the port meanwhile.
        if (!boxlink::state().transferBusy()) es.step([&] { Handle_button_enable(true); });
        break;
    case 1:
        es.step([&] { Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] {
            if (SSTab_Ignition.tab() == 0)
                Get_igmap_maxmin();
            else
                Get_igrpm_maxmin();
        });
        break;
    case 2:
        es.step([&] { Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] {
            if (SSTab_Fuel.tab() == 1)
                Get_fuelmap_maxmin();
            else if (SSTab_Fuel.tab() == 2)
                Get_fuelrpm_maxmin();
        });
        break;
    case 3:
        es.step([&] { Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] { Get_pwm_map_maxmin(); });
        es.step([&] { Get_pwm_rpm_maxmin(); });
        break;
    default:
        break;
    }
    es.step([&] { Show_Right_Tabs(); });
}

namespace {
// The sub-tab handlers write no error line of their own.
void closeSubTab(BoostProgMain &w, ErrorScope &es) {
    es.step([&] { w.Show_Right_Tabs(); });
    es.step([&] { otherWindows().clearCurrentData(); });
}
} // namespace

void BoostProgMain::SSTab_Ignition_Click() {
    ErrorScope es("");
    const int tab = SSTab_Ignition.tab();
    if (tab >= 0 && tab <= 2) {
        es.step([&] { Get_igmap_maxmin(); });
        es.step([&] { Ig2ndMapChart.setVisible(tab == 1); });
        es.step([&] { IG_3rd_Chart.setVisible(tab == 2); });
        es.step([&] { at(Ignition_load_sensor_label, tab).setVisible(true); });
    } else {
        es.step([&] { Get_igrpm_maxmin(); });
    }
    closeSubTab(*this, es);
}

void BoostProgMain::SSTab_Fuel_Click() {
    ErrorScope es("");
    const int tab = SSTab_Fuel.tab();
    if (tab == 0 || tab == 1 || tab == 2 || tab == 4) {
        es.step([&] {
            if (tab == 1)
                Get_fuelmap_maxmin();
            else if (tab == 2)
                Get_fuelrpm_maxmin();
            else if (tab == 4)
                Get_fuellambda_maxmin();
        });
        es.step([&] { FuelMapChart.setVisible(tab == 1); });
        es.step([&] { FuelRpmChart.setVisible(tab == 2); });
        es.step([&] { FuelLambdaChart.setVisible(tab == 4); });
        es.step([&] { Fuel_3D_load_sensor_label.setVisible(tab == 0); });
    }
    closeSubTab(*this, es);
}

void BoostProgMain::SSTab_PWM_Click() {
    ErrorScope es("");
    const int tab = SSTab_PWM.tab();
    if (tab >= 0 && tab <= 4) {
        // Tab 0 shows map 1 and tab 1 its compensation chart (0).
        const int shown = tab == 0 ? 1 : tab == 1 ? 0 : tab;
        for (int i = 0; i < 5; ++i)
            es.step([&] { at(PwmMapChart, i).setVisible(i == shown); });
    }
    closeSubTab(*this, es);
}

void BoostProgMain::SSTab_Communication_Click() {
    // Show_Right_Tabs selects the panel's tab from this key, also after a restart.
    ErrorScope es("");
    es.step([&] {
        Write_ini_value(QStringLiteral("Default_Com_Interface"),
                        SSTab_Communication.tab() == 0 ? QStringLiteral("Box_Communication")
                                                       : QStringLiteral("TuneCard_Communication"));
    });
}

void BoostProgMain::wireTransferControls() {
    Start_Logg_cmd_frame.placeIn(&sstab_Main, 0);
    // Tab of SSTab_PWM that shows each chart.
    const int pwmTab[5] = {1, 0, 2, 3, 4};
    for (size_t i = 0; i < PwmMapChart.size(); ++i)
        PwmMapChart[i].placeIn(&SSTab_PWM, pwmTab[i]);
    Ig2ndMapChart.placeIn(&SSTab_Ignition, 1);
    IG_3rd_Chart.placeIn(&SSTab_Ignition, 2);
    FuelMapChart.placeIn(&SSTab_Fuel, 1);
    FuelRpmChart.placeIn(&SSTab_Fuel, 2);
    FuelLambdaChart.placeIn(&SSTab_Fuel, 4);
    for (size_t i = 0; i < Ignition_load_sensor_label.size(); ++i)
        Ignition_load_sensor_label[i].placeIn(&SSTab_Ignition, static_cast<int>(i));
    Fuel_3D_load_sensor_label.placeIn(&SSTab_Fuel, 0);

    sstab_Main.onClick = [this](int) { sstab_Main_Click(); };
    SSTab_Ignition.onClick = [this](int) { SSTab_Ignition_Click(); };
    SSTab_Fuel.onClick = [this](int) { SSTab_Fuel_Click(); };
    SSTab_PWM.onClick = [this](int) { SSTab_PWM_Click(); };
    SSTab_Communication.onClick = [this](int) { SSTab_Communication_Click(); };

    Read_bin_command_cmd.onClick = [this] { Read_bin_command_cmd_Click(); };
    Verify_bR_Settings.onClick = [this] { Verify_bR_Settings_Click(); };
    Read_Logmem_bin_command_cmd.onClick = [this] { Read_Logmem_bin_command_cmd_Click(); };
    EE_Read_Settings.onClick = [this] { EE_Read_Settings_Click(); };
    EE_Write_Settings_Fast.onClick = [this] { EE_Write_Settings_Fast_Click(); };
    Check_connection_timer.onTimer = [this] { Check_connection_timer_Timer(); };
}

} // namespace core
