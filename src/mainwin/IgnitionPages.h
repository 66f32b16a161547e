#pragma once
// The ignition pages of the main window, on its tab set `SSTab_Ignition`:
// the 3-D main map (0), the first (1) and the second (2) ignition compensation.
#include "mainwin/ChartPlace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class MainShell;

class IgnitionPages : public ui::FormPart, public IgnitionPagesFace {
    MainShell &main_;
    ui::TabControl &mainTabs_;

public:
    explicit IgnitionPages(MainShell &main);
    // Shows the chart and label of the chosen tab.
    void SSTab_Ignition_Click();

    // The page's tab set, on its page of `sstab_Main`.
    UI_CONTROL(ui::TabControl, SSTab_Ignition,
               .in(mainTabs_, 1)
                   .at(0, 0, 9205, 9170)
                   .tabs(3, {"3D Main Ignition ", "1st Ignition compensation", "2nd Ignition compensation"})
                   .on([this] { SSTab_Ignition_Click(); }));
    // Load-sensor labels above the maps: two lines, the sensor on the second.
    UI_ARRAY(
        ui::Label, 3, Ignition_load_sensor_label,
        .inEach({{&SSTab_Ignition, 0}, {&SSTab_Ignition, 1}, {&SSTab_Ignition, 2}}).at(120, 60, 6000, 405));
    // The charts of the first and the second compensation.
    UI_CONTROL(ui::Chart, Ig2ndMapChart, .in(SSTab_Ignition, 1).at(kChartBelowTools));
    UI_CONTROL(ui::Chart, IG_3rd_Chart, .in(SSTab_Ignition, 2).at(500, 1920, 8555, 6730));
    // Holds the bars of the second compensation (CompensationBars).
    UI_CONTROL(ui::Frame, IG_3rd_MAP_frame,
               .in(SSTab_Ignition, 2).at(500, 480, 8555, 1380).caption("2nd igintion compensation"));
};

} // namespace mainwin
