// The main window's held hotkeys. A key acts only while the keyboard repeats it, so a
// stray tap beside a running engine changes nothing.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "link/LinkState.h"
#include "link/TransferGuard.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/TableTools3D.h"
#include "ui/Commands.h"

namespace mainwin {
namespace {

constexpr int kCtrlD = 4, kSpace = 32;
constexpr int kIgnitionTab = 1, kFuelTab = 2;
constexpr int kIgnitionAdjust = 1, kFuelAdjust = 2;

void toggleDebugMode(core::ErrorScope &es) {
    core::CoreState &core = core::state();
    core.Debug_mode = !core.Debug_mode;
    const bool on = core.Debug_mode;
    es.step([&] {
        core::messages().show(on ? QStringLiteral("SPECIAL DEBUG MODE ON")
                                 : QStringLiteral("SPECIAL DEBUG MODE OFF"),
                              platform::Buttons::Ok);
    });
    es.step([&] {
        ui::Form &debug = ui::commands().otherWindow(ui::OtherWindow::Debug);
        if (on)
            debug.show();
        else
            debug.hide();
    });
    es.step([&] { ui::commands().setStatusFlagVisible(on); });
}

} // namespace

void BoostProgMain::Form_KeyDown(int, int, bool autoRepeat) {
    keyRepeats_ = autoRepeat;
}

void BoostProgMain::Form_KeyUp(int, int) {
    Key_held = false;
    keyRepeats_ = false;
}

void BoostProgMain::Form_KeyPress(int keyAscii) {
    const bool acts = Key_held && keyRepeats_;
    Key_held = true;
    // A repeat arriving while a transfer or the last hotkey action waits would run a
    // second exchange inside the first.
    if (!acts || Hotkey_busy || boxlink::state().transferBusy()) return;
    const boxlink::TransferGuard running(Hotkey_busy);
    core::ErrorScope es(QStringLiteral("Form Key Press"));
    const auto adjust = [&](int mainTab, ui::TabControl &pages, bool plus, int index) {
        es.step([&] { sstab_Main.setTab(mainTab); });
        es.step([&] { pages.setTab(0); });
        es.step([&] {
            if (plus)
                tableTools3D().plus_3d_Click(index);
            else
                tableTools3D().minus_3D_Click(index);
        });
    };
    switch (keyAscii) {
    case kCtrlD:
        toggleDebugMode(es);
        break;
    case kSpace:
        es.step([&] { comm().cmd_ONLINE_Click(); });
        es.step([&] { comm().markLiveCells(); });
        break;
    case 'A':
    case 'a':
        adjust(kIgnitionTab, ignition().SSTab_Ignition, true, kIgnitionAdjust);
        break;
    case 'Z':
    case 'z':
        adjust(kIgnitionTab, ignition().SSTab_Ignition, false, kIgnitionAdjust);
        break;
    case 'S':
    case 's':
        adjust(kFuelTab, fuel().SSTab_Fuel, true, kFuelAdjust);
        break;
    case 'X':
    case 'x':
        adjust(kFuelTab, fuel().SSTab_Fuel, false, kFuelAdjust);
        break;
    default:
        break;
    }
}

} // namespace mainwin
