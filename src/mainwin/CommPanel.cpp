#include "mainwin/CommPanel.h"

#include "link/Waits.h"
#include "mainwin/BoostProgMain.h"

namespace mainwin {

CommPanel::CommPanel(BoostProgMain &main, MainMenus &menus)
    : ui::FormPart(main), main_(main), menus_(menus), panel_(main.SSTab_Communication),
      switched_(main.switched()) {
    cmd_ONLINE.onKeyPress = [this](int keyAscii) { cmd_ONLINE_KeyPress(keyAscii); };
    cmd_ONLINE.onMouseUp = [this](int, int) { cmd_ONLINE_MouseUp(); };
    Manual_Read_Write_frame.bold = true;
}

void CommPanel::cmd_ONLINE_MouseUp() {
    boxlink::Dummy_Wait();
    main_.show();
}

} // namespace mainwin
