// View > "3D-view": the 3-D map window, then the 3-D graph window.
#include "mainwin/KV_3Dmap.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"
#include "ui/Env.h"

namespace mainwin {

void MainMenus::View_3D_map_Click() {
    ui::form<KV_3Dmap>().show();
    main_.maps3d().cmd_3D_MAP_Click();
}

} // namespace mainwin
