#include "mainwin/KV_Verify_frm.h"

#include "core/Context.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "link/WriteCommands.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainShell.h"
#include "mainwin/MainTransferView.h"
#include "ui/Env.h"

namespace mainwin {

KV_Verify_frm::KV_Verify_frm() : ui::Form("KV_Verify_frm") {
    buildControls();
    setCaption(QStringLiteral("View fuel verify difference"));
    move(0, 0, 9500, 5000);
}

void KV_Verify_frm::Confirm_cmd_Click() {
    mainWindow().comm().Read_bin_command_cmd_Click();
    // Without the box's image the PC's old one would overwrite the autotuned values:
    // the review stays open for another try.
    if (boxlink::transferState().Box_read_error) {
        core::messages().show(
            QStringLiteral("Could not read settings from the RX-system, so nothing was written"),
            platform::Buttons::Ok, platform::Icon::Critical);
        return;
    }
    writeAndClose();
}

void KV_Verify_frm::Discard_cmd_Click() {
    writeAndClose();
}

void KV_Verify_frm::writeAndClose() {
    boxlink::Write_bin_command_cmd_Click(chosenEngineConfig());
    hide();
    boxlink::streamState().Fuel_verify_mode = false;
    CommPanelFace &comm = mainWindow().comm();
    comm.setFuelVerifyView(false);
    comm.showAutotuneRead(false);
}

VerifyGeometry verifyGeometry(int cols, int rows) {
    // 16-bit arithmetic in the original; the map sizes keep it far below the limit.
    VerifyGeometry g{};
    g.gridHeight = rows * 200 + 260;
    g.gridWidth = cols * 515 + 540;
    g.windowWidth = g.gridWidth + 500;
    g.windowHeight = g.gridHeight + 500 + 1000;
    g.buttonTop = g.windowHeight - 1000;
    return g;
}

} // namespace mainwin
