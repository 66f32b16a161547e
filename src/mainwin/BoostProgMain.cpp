#include "mainwin/BoostProgMain.h"

namespace mainwin {

BoostProgMain::BoostProgMain() : ui::Form("BoostProgMain") {
    buildControls();
    setCaption(QStringLiteral("Orvex"));
    // Opens maximised; this is the normal-state size the controls are laid out for.
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12195, 10650);
}

} // namespace mainwin
