// Button enabling around transfers, and the main window's tab changes.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "link/TransferState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2DFace.h"
#include "ui/Env.h"
#include "ui/OnlinePort.h"

namespace mainwin {

void BoostProgMain::Handle_button_enable(bool state) {
    // The line of this procedure carries no description.
    core::ErrorScope es("");
    for (ui::Control *c : switched_.controls()) {
        es.step([&] { c->setEnabled(state); });
        // The log window's CONNECT follows this window's.
        if (comm().isConnect(*c)) es.step([&] { ui::onlinePort().setOnlineButtonEnabled(state); });
    }
    if (es.failed()) core::debugLog().write(QStringLiteral("Error in Handle button enable"));
}

void BoostProgMain::sstab_Main_Click() {
    core::ErrorScope es("sstab main click");
    switch (sstab_Main.tab()) {
    case 0:
        es.step([&] { general().Start_Logg_cmd_frame.setVisible(true); });
        // A transfer waiting inside its exchange keeps its buttons off: a second
        // transfer must not start on the port meanwhile.
        if (!boxlink::transferState().transferBusy()) es.step([&] { Handle_button_enable(true); });
        break;
    case 1:
        es.step([&] { general().Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] {
            if (ignition().shownPage() == 0)
                tables2d().Get_igmap_maxmin();
            else
                tables2d().Get_igrpm_maxmin();
        });
        break;
    case 2:
        es.step([&] { general().Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] {
            if (fuel().SSTab_Fuel.tab() == 1)
                tables2d().Get_fuelmap_maxmin();
            else if (fuel().SSTab_Fuel.tab() == 2)
                tables2d().Get_fuelrpm_maxmin();
        });
        break;
    case 3:
        es.step([&] { general().Start_Logg_cmd_frame.setVisible(false); });
        es.step([&] { tables2d().Get_pwm_map_maxmin(); });
        es.step([&] { tables2d().Get_pwm_rpm_maxmin(); });
        break;
    default:
        break;
    }
    es.step([&] { Show_Right_Tabs(); });
}

namespace {
// The sub-tab handlers write no error line of their own.
void closeSubTab(MainShell &w, core::ErrorScope &es) {
    es.step([&] { w.Show_Right_Tabs(); });
    es.step([&] { ui::onlinePort().clearCurrentData(); });
}
} // namespace

void IgnitionPages::SSTab_Ignition_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_Ignition.tab();
    if (tab >= 0 && tab <= 2) {
        es.step([&] { main_.tables2d().Get_igmap_maxmin(); });
        es.step([&] { Ig2ndMapChart.setVisible(tab == 1); });
        es.step([&] { IG_3rd_Chart.setVisible(tab == 2); });
        es.step([&] { core::at(Ignition_load_sensor_label, tab).setVisible(true); });
    } else {
        es.step([&] { main_.tables2d().Get_igrpm_maxmin(); });
    }
    closeSubTab(main_, es);
}

void FuelPages::SSTab_Fuel_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_Fuel.tab();
    if (tab == 0 || tab == 1 || tab == 2 || tab == 4) {
        es.step([&] {
            if (tab == 1)
                main_.tables2d().Get_fuelmap_maxmin();
            else if (tab == 2)
                main_.tables2d().Get_fuelrpm_maxmin();
            else if (tab == 4)
                main_.tables2d().Get_fuellambda_maxmin();
        });
        es.step([&] { FuelMapChart.setVisible(tab == 1); });
        es.step([&] { FuelRpmChart.setVisible(tab == 2); });
        es.step([&] { FuelLambdaChart.setVisible(tab == 4); });
        es.step([&] { Fuel_3D_load_sensor_label.setVisible(tab == 0); });
    }
    closeSubTab(main_, es);
}

void PwmPages::SSTab_PWM_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_PWM.tab();
    if (tab >= 0 && tab <= 4) {
        // Tab 0 shows map 1 and tab 1 its compensation chart (0).
        const int shown = tab == 0 ? 1 : tab == 1 ? 0 : tab;
        for (int i = 0; i < 5; ++i)
            es.step([&] { core::at(PwmMapChart, i).setVisible(i == shown); });
    }
    closeSubTab(main_, es);
}

void BoostProgMain::SSTab_Communication_Click() {
    // Show_Right_Tabs selects the panel's tab from this key, also after a restart.
    core::ErrorScope es("");
    es.step([&] {
        core::Write_ini_value(QStringLiteral("Default_Com_Interface"),
                              SSTab_Communication.tab() == 0 ? QStringLiteral("Box_Communication")
                                                             : QStringLiteral("TuneCard_Communication"));
    });
}

} // namespace mainwin
