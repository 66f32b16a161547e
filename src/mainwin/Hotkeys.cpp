// The main window's held hotkeys. A key acts only on a press that follows another press
// without a release between them (the keyboard's repeat), so a stray tap beside a running
// engine changes nothing.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/TransferGuard.h"
#include "link/TransferState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/TableTools3D.h"
#include "ui/OnlinePort.h"
#include "ui/WindowPort.h"

namespace mainwin {
namespace {

constexpr int kCtrlD = 4, kSpace = 32;
constexpr int kIgnitionTab = 1, kFuelTab = 2;
constexpr int kIgnitionAdjust = 1, kFuelAdjust = 2;

// The letters that bring a 3-D map into view and run one of its live-adjust buttons.
struct LiveAdjustKey {
    char letter;
    bool fuel, plus;
};
constexpr LiveAdjustKey kLiveAdjustKeys[] = {
    {'A', false, true}, {'Z', false, false}, {'S', true, true}, {'X', true, false}};

const LiveAdjustKey *liveAdjustKey(int keyAscii) {
    for (const LiveAdjustKey &k : kLiveAdjustKeys)
        if (keyAscii == k.letter || keyAscii == k.letter + ('a' - 'A')) return &k;
    return nullptr;
}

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
        ui::Form &debug = ui::windowPort().otherWindow(ui::OtherWindow::Debug);
        if (on)
            debug.show();
        else
            debug.hide();
    });
    es.step([&] { ui::onlinePort().setStatusFlagVisible(on); });
}

} // namespace

void BoostProgMain::Form_KeyUp(int, int) {
    Key_held = false;
}

void BoostProgMain::Form_KeyPress(int keyAscii) {
    // Every press arms the next one, acted or not, whatever the action does meanwhile.
    struct ArmAtEnd {
        bool &held;
        ~ArmAtEnd() { held = true; }
    } const arm{Key_held};
    // A repeat arriving while a transfer or the last hotkey action waits would run a
    // second exchange inside the first.
    if (!Key_held || Hotkey_busy || boxlink::transferState().transferBusy()) return;
    const boxlink::TransferGuard running(Hotkey_busy);
    core::ErrorScope es(QStringLiteral("Form Key Press"));
    if (keyAscii == kCtrlD) {
        toggleDebugMode(es);
        return;
    }
    if (keyAscii == kSpace) {
        es.step([&] { comm().cmd_ONLINE_Click(); });
        es.step([&] { comm().markLiveCells(); });
        return;
    }
    const LiveAdjustKey *key = liveAdjustKey(keyAscii);
    if (!key) return;
    es.step([&] { sstab_Main.setTab(key->fuel ? kFuelTab : kIgnitionTab); });
    es.step([&] {
        if (key->fuel)
            fuel().showPage(0);
        else
            ignition().showPage(0);
    });
    es.step([&] {
        const int index = key->fuel ? kFuelAdjust : kIgnitionAdjust;
        if (key->plus)
            tableTools3D().plus_3d_Click(index);
        else
            tableTools3D().minus_3D_Click(index);
    });
}

} // namespace mainwin
