// The connection poll: looks for a box on the chosen port until one answers, then
// stops for good and offers online logging.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/ConnectInfo.h"
#include "link/LinkState.h"
#include "link/PortControl.h"
#include "link/TransferGuard.h"
#include "logging/LogState.h"
#include "mainwin/BoostProgMain.h"
#include "ui/Commands.h"
#include "ui/Env.h"
#include <optional>

namespace mainwin {
namespace {

void showEngine(BoostProgMain &w, bool running) {
    w.Engine_OnOff_mnu.setCaption(running ? QStringLiteral("Engine running") : QStringLiteral("Engine off"));
    w.Engine_OnOff_mnu.setEnabled(running);
}

void showNotConnected(BoostProgMain &w) {
    w.Online_mnu.setCaption(QStringLiteral("System not connected"));
    w.Online_mnu.setEnabled(false);
}

} // namespace

void BoostProgMain::Check_connection_timer_Timer() {
    auto &link = boxlink::state();
    if (link.Box_Online) return;
    core::ErrorScope es(QStringLiteral("Check connection timer \r\n"));

    // The read flag stays held through the offer to go online below.
    std::optional<boxlink::TransferGuard> reading;
    if (link.Logging_busy) {
        es.step([&] {
            link.Engine_running = logging::state().Current_signal_value[0] > 0;
            showEngine(*this, link.Engine_running);
        });
        es.step([&] { Show_Right_Tabs_Adjust_Current_Frame(); });
    } else if (link.transferBusy()) {
        // A transfer waits inside its exchange: going online now would cut into it.
        return;
    } else {
        boxlink::TransferGuard checking(link.Connection_check_busy);
        reading.emplace(link.Box_read_busy);
        try {
            const bool wasOpen = link.MSComm1.portOpen();
            if (!wasOpen && !boxlink::Control_MSComm(true)) {
                rs232_text.setText(QStringLiteral("< No system connected >"));
                showNotConnected(*this);
                return;
            }
            link.MSComm1.setInBufferCount(0);
            boxlink::get_connect_info();
            if (!wasOpen) boxlink::Control_MSComm(false);
            rs232_text.setText("< " + link.Box_model + " RX" + link.Box_serial + " >");
            Online_mnu.setCaption(link.Box_model + " connected COM" +
                                  QString::number(core::state().COM_port));
            Online_mnu.setEnabled(true);
            Show_Right_Tabs_Adjust_Current_Frame();
            showEngine(*this, link.Engine_running);
            if (!link.Engine_running) Adjust_current_frame[0].setVisible(false);
        } catch (const std::exception &) {
            showNotConnected(*this);
            return;
        }
    }

    if (link.Box_connected) {
        es.step([&] { Check_connection_timer.setTimerEnabled(false); });
        es.step([&] {
            if (core::messages().show(QStringLiteral("Do you want to go ONLINE?"),
                                      platform::Buttons::YesNo) == platform::Answer::Yes)
                ui::commands().startOnline();
        });
    }
}

} // namespace mainwin
