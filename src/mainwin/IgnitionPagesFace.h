#pragma once
// The ignition pages as the files outside them see them: the tab set, the labels and the
// charts they fill. The pages' layout and wiring are in IgnitionPages.h, which only the
// pages' own files and the shell's constructor include, so a change there rebuilds neither
// the other parts nor the tests.
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class IgnitionPagesFace {
public:
    IgnitionPagesFace(const IgnitionPagesFace &) = delete;
    IgnitionPagesFace &operator=(const IgnitionPagesFace &) = delete;

    // The controls other files read or press, built here and declared by their rows in IgnitionPages.h.
    ui::TabControl SSTab_Ignition;
    ui::ControlArray<ui::Label, 3> Ignition_load_sensor_label;
    ui::Chart Ig2ndMapChart;
    ui::Chart IG_3rd_Chart;
    ui::Frame IG_3rd_MAP_frame;

protected:
    IgnitionPagesFace() = default;
    ~IgnitionPagesFace() = default;
};

} // namespace mainwin
