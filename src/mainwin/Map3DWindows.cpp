// The main window's calls into the two 3-D windows.
#include "mainwin/BoostProgMain.h"
#include "mainwin/KV_3Dmap.h"
#include "mainwin/Map3DViews.h"
#include "ui/Env.h"
#include "ui/FormRegistry.h"

namespace mainwin {

void BoostProgMain::Update_3D_map_window() {
    // A window not shown is not computed.
    if (!ui::forms().loaded<KV_3Dmap>()) return;
    KV_3Dmap &w = ui::form<KV_3Dmap>();
    if (w.shown()) w.Update_3D();
}

void BoostProgMain::View_3D_map_Click() {
    ui::form<KV_3Dmap>().show();
    maps3d().cmd_3D_MAP_Click();
}

} // namespace mainwin
