#pragma once
// The grids of the 2-D tables and the PWM maps, as the shell hands them to the parts that
// mark their rows (OperatingPointMarks) or run the table tools on them (TableTools).
#include "ui/ControlArray.h"
#include "ui/Grid.h"

namespace mainwin {

struct TableGrids {
    ui::Grid &ignition2nd;
    ui::Grid &fuelMap;
    ui::Grid &fuelRpm;
    ui::Grid &lambda;
    ui::ControlArray<ui::Grid, 4> &pwm; // maps 1..4 by their index
};

} // namespace mainwin
