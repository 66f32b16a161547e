// Button enabling around transfers, and the main window's own tab changes.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "link/TransferState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainShell.h"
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
            if (fuel().shownPage() == 1)
                tables2d().Get_fuelmap_maxmin();
            else if (fuel().shownPage() == 2)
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
