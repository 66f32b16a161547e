// View > "3D-view": the 3-D map window, then the 3-D graph window.
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"
#include "mainwin/Map3DWindow.h"
#include "ui/Env.h"

namespace mainwin {

void MainMenus::View_3D_map_Click() {
    ui::form<Map3DWindow>().show();
    main_.maps3d().cmd_3D_MAP_Click();
}

} // namespace mainwin
