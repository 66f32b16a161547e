#pragma once
// The charts beside the 2-D tables, rows of the ignition and fuel pages, as the shell hands
// them to the part that fills them from the tables (Tables2D).
namespace ui {
class Chart;
}

namespace mainwin {

struct TableCharts {
    ui::Chart &ignition2nd;
    ui::Chart &fuelMap;
    ui::Chart &fuelRpm;
    ui::Chart &lambda;
};

} // namespace mainwin
