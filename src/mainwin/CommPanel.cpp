#include "mainwin/CommPanel.h"

#include "link/Waits.h"
#include "mainwin/MainShell.h"

namespace mainwin {

CommPanel::CommPanel(MainShell &main, MainMenus &menus)
    : ui::FormPart(main.form()), main_(main), menus_(menus), panel_(main_.commTabs()),
      switched_(main_.switched()) {
    cmd_ONLINE.onKeyPress = [this](int keyAscii) { cmd_ONLINE_KeyPress(keyAscii); };
    cmd_ONLINE.onMouseUp = [this](int, int) { cmd_ONLINE_MouseUp(); };
    Manual_Read_Write_frame.bold = true;
}

void CommPanel::cmd_ONLINE_MouseUp() {
    boxlink::Dummy_Wait();
    main_.form().show();
}

} // namespace mainwin
