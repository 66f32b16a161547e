#include "mainwin/CommPanel.h"

#include "mainwin/BoostProgMain.h"

namespace mainwin {

CommPanel::CommPanel(BoostProgMain &main)
    : ui::FormPart(main), main_(main), panel_(main.SSTab_Communication), switched_(main.switched()) {
    cmd_ONLINE.onKeyPress = [this](int keyAscii) { cmd_ONLINE_KeyPress(keyAscii); };
}

} // namespace mainwin
