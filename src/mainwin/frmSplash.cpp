/*
 * Builds the version text and runs the splash window: loading fills in the labels and then calls
 * the same layout that a resize uses, and a key press unloads the form.
 */
#include "mainwin/frmSplash.h"

#include "ui/Env.h"

namespace mainwin {

QString programVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(ORVEX_VERSION_MAJOR)
        .arg(ORVEX_VERSION_MINOR)
        .arg(ORVEX_VERSION_REVISION);
}

frmSplash::frmSplash() : ui::Form("frmSplash") {
    buildControls();
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 9600, 7200);
}

void frmSplash::Form_Load() {
    lblVersion.setCaption("Version " + programVersion());
    lblProductName.setCaption(QStringLiteral("Orvex 20/30"));
    lblComment.setCaption(kProgramComment);
    Form_Resize();
}

void frmSplash::Form_Resize() {
    // Keeps a 240 margin on both sides: a width of 9600 gives 9120.
    imgLogo.setWidth(width() - 480);
    imgLogo.setHeight(height() - 480);
    lblProductName.setLeft(width() / 2 - lblProductName.width() / 2);
    lblVersion.setTop(height() - 1000);
    lblComment.setTop(height() - 700);
}

void frmSplash::Form_KeyPress(int) {
    ui::forms().unload<frmSplash>();
}

} // namespace mainwin
