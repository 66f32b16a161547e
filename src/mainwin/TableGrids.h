#pragma once
// The grids of the map pages, as the shell hands them to the parts that mark their rows and
// live cells (OperatingPointMarks) or run the table tools on them (TableTools, TableTools3D).
#include "ui/ControlArray.h"
#include "ui/Grid.h"

namespace mainwin {

struct TableGrids {
    ui::Grid &ignition2nd;
    ui::Grid &fuelMap;
    ui::Grid &fuelRpm;
    ui::Grid &lambda;
    ui::ControlArray<ui::Grid, 4> &pwm; // maps 1..4 by their index
    ui::Grid &fuel3d;
    ui::Grid &ignition3d;
};

} // namespace mainwin
