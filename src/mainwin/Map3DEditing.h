#pragma once
// The keyboard and mouse editing of the fuel and ignition 3-D grids: typed values
// into the selected cells (fuel in ms, ignition in degrees), Enter's commit, copy and
// paste through the shared buffer, the fuel rpm-step keys O and P, the live-adjust
// keys A and Z, and the fuel selection shown as the 3-D graph's current point.
#include "mainwin/Tools3DControls.h"
#include "ui/Grid.h"

namespace mainwin {

class MainShell;

class Map3DEditing {
public:
    Map3DEditing(MainShell &main, ui::Grid &fuel, ui::Grid &ignition, const Tools3DControls &tools);

    void Fuel_3D_Grid_KeyUp(int keyCode, int shift);
    void Fuel_3D_Grid_MouseDown();
    void Fuel_3D_Grid_RowColChange();
    void Ignition_3D_Grid_KeyUp(int keyCode, int shift);

    // A mouse press on the fuel grid not yet passed on to the 3-D graph.
    bool Fuel_3D_mouse_down = false;

private:
    MainShell &main_;
    ui::Grid &fuel_;
    ui::Grid &ignition_;
    Tools3DControls tools_;
    // The shared editing steps each grid's key-up falls back on.
    std::function<void(int &, int)> fuelTyping_, ignitionTyping_;

    void rpmSteps(int keyCode);
    void liveAdjust(int keyCode);
};

} // namespace mainwin
