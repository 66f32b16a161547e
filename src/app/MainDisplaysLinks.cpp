/*
 * Puts progress, transfer log, captions and status texts onto the main window's own controls, its
 * menus and its fuel and communication panels. Every call looks the window up again and passes the
 * value straight on; nothing is stored here.
 */
#include "app/MainDisplaysLinks.h"

#include "app/LinkedWindows.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/MainMenus.h"

namespace app {

void MainDisplaysLinks::showProgressBar(int margin) {
    auto &w = mainWindow();
    // The width is taken from the window at this moment, before the bar appears: a window 800 wide
    // with a margin of 100 gives a bar of 700. Call again after a resize to refit it.
    w.ProgressBar1.setWidth(w.width() - margin);
    w.ProgressBar1.setVisible(true);
}
void MainDisplaysLinks::setProgress(int value) {
    mainWindow().ProgressBar1.setValue(value);
}
void MainDisplaysLinks::hideProgressBar() {
    mainWindow().ProgressBar1.setVisible(false);
}
void MainDisplaysLinks::setTransferLog(const QString &text) {
    mainWindow().Debug_txt.setText(text);
}

void MainDisplaysLinks::setConnectionCaption(const QString &caption) {
    mainWindow().menus().Online_mnu.setCaption(caption);
}
void MainDisplaysLinks::setConnectionEnabled(bool on) {
    mainWindow().menus().Online_mnu.setEnabled(on);
}
void MainDisplaysLinks::setEngineCaption(const QString &caption) {
    mainWindow().menus().Engine_OnOff_mnu.setCaption(caption);
}
void MainDisplaysLinks::setEngineEnabled(bool on) {
    mainWindow().menus().Engine_OnOff_mnu.setEnabled(on);
}

// One way only: this port has no call that hides the button again.
void MainDisplaysLinks::showAutotuneButton() {
    mainWindow().comm().showAutotuneRead(true);
}
void MainDisplaysLinks::setFuelTabCaption(int tab, const QString &caption) {
    mainWindow().fuel().setPageCaption(tab, caption);
}
void MainDisplaysLinks::setKalderStatus(const QString &text) {
    mainWindow().comm().showCardReaderStatus(text);
}

} // namespace app
