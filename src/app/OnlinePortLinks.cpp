/*
 * Hands online, recording and display commands to the log window and the panels it owns. The
 * window is fetched at each call, so the first command may load it, and no online state is kept
 * here.
 */
#include "app/OnlinePortLinks.h"

#include "app/LinkedWindows.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"

namespace app {

void OnlinePortLinks::startOnline() {
    logWindow().online().Start_ONLINE();
}
void OnlinePortLinks::stopOnline() {
    logWindow().online().Stop_ONLINE();
}
void OnlinePortLinks::setOnlineButtonEnabled(bool on) {
    logWindow().online().cmd_ONLINE.setEnabled(on);
}
void OnlinePortLinks::setErrorCodeMenuVisible(bool shown) {
    logWindow().menus().mnu_Error_code.setVisible(shown);
}
void OnlinePortLinks::clearCurrentData() {
    logWindow().cmd_Show_Current_Data_Clear();
}
// Runs the same click handlers as the panel's start and stop buttons, so whatever those handlers
// do happens here too.
void OnlinePortLinks::setRecording(bool on) {
    if (on)
        logWindow().online().cmd_Start_Recording_Click();
    else
        logWindow().online().cmd_Stop_Recording_Click();
}
void OnlinePortLinks::setStatusFlagVisible(bool shown) {
    logWindow().chart().Status_flag_cmd.setVisible(shown);
}

} // namespace app
