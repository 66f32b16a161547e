// The connection poll: looks for a box on the chosen port until one answers, then
// stops for good and offers online logging.
#include "core/Context.h"
#include "core/CoreState.h"
#include "link/BoxState.h"
#include "link/ConnectInfo.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "logging/LogState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainTransferView.h"
#include "project/ProjectDocument.h"
#include "ui/OnlinePort.h"

namespace mainwin {
namespace {

using boxlink::Transfer;
using boxlink::TransferResult;

void showEngine(BoostProgMain &w, bool running) {
    w.menus().Engine_OnOff_mnu.setCaption(running ? QStringLiteral("Engine running")
                                                  : QStringLiteral("Engine off"));
    w.menus().Engine_OnOff_mnu.setEnabled(running);
}

void showNotConnected(BoostProgMain &w) {
    w.menus().Online_mnu.setCaption(QStringLiteral("System not connected"));
    w.menus().Online_mnu.setEnabled(false);
}

// A box found stops the poll and is offered for online logging once; the read flag keeps
// the port to the offer meanwhile.
void offerOnline(BoostProgMain &w) {
    auto &box = boxlink::boxState();
    if (!box.Box_connected) return;
    core::ErrorScope es(QStringLiteral("Check connection timer \r\n"));
    const boxlink::TransferGuard reading(boxlink::transferState().Box_read_busy);
    es.step([&] { w.Check_connection_timer.setTimerEnabled(false); });
    es.step([&] {
        if (core::messages().show(QStringLiteral("Do you want to go ONLINE?"), platform::Buttons::YesNo) ==
            platform::Answer::Yes)
            ui::onlinePort().startOnline();
    });
}

void showBox(BoostProgMain &w, Transfer &t) {
    const auto &box = boxlink::boxState();
    t.status("< " + box.Box_model + " RX" + box.Box_serial + " >");
    w.menus().Online_mnu.setCaption(box.Box_model + " connected COM" +
                                    QString::number(core::state().COM_port));
    w.menus().Online_mnu.setEnabled(true);
    w.fuel().Show_Right_Tabs_Adjust_Current_Frame();
    showEngine(w, box.Engine_running);
    if (!box.Engine_running) w.fuelPages().Adjust_current_frame[0].setVisible(false);
}

TransferResult pollStep(BoostProgMain &w, Transfer &t) {
    const boxlink::TransferGuard reading(boxlink::transferState().Box_read_busy);
    try {
        if (!t.openPort()) {
            t.status(QStringLiteral("< No system connected >"));
            showNotConnected(w);
            return TransferResult::Aborted;
        }
        boxlink::portState().MSComm1.setInBufferCount(0);
        boxlink::get_connect_info(t.engineConfig());
        t.restorePort();
        showBox(w, t);
    } catch (const std::exception &) {
        showNotConnected(w);
        return TransferResult::Failed;
    }
    return boxlink::boxState().Box_connected ? TransferResult::Finished : TransferResult::Aborted;
}

// During a capture the engine menu follows the live speed; the port is the capture's.
void followCapture(BoostProgMain &w) {
    auto &box = boxlink::boxState();
    {
        core::ErrorScope es(QStringLiteral("Check connection timer \r\n"));
        es.step([&] {
            box.Engine_running = project::document().log().Current_signal_value.RPM > 0;
            showEngine(w, box.Engine_running);
        });
        es.step([&] { w.fuel().Show_Right_Tabs_Adjust_Current_Frame(); });
    }
    offerOnline(w);
}

} // namespace

void BoostProgMain::Check_connection_timer_Timer() {
    const auto &stream = boxlink::streamState();
    if (stream.Box_Online) return;
    if (stream.Logging_busy) return followCapture(*this);
    // A transfer waits inside its exchange: going online now would cut into it.
    if (boxlink::transferState().transferBusy()) return;
    // Transfers asked meanwhile run when the port step ends, before the offer.
    const auto outcome = transferRunner().run({.name = QStringLiteral("POLL"),
                                               .label = QStringLiteral("Check connection timer \r\n"),
                                               .holds = boxlink::Holds::Poll,
                                               .buttons = boxlink::TransferGuard::Buttons::Leave},
                                              [this](Transfer &t) { return pollStep(*this, t); });
    if (outcome.result == TransferResult::Finished) offerOnline(*this);
}

} // namespace mainwin
