#pragma once
// The fuel pages as the files outside them see them: the tab set, the labels and charts
// they fill and the step they call. The 3-D table tools are handed to the parts that run
// them by the shell's constructor (Tools3DControls.h). The pages' layout and
// wiring are in FuelPages.h, which only the pages' own files and the shell's constructor
// include, so a change there rebuilds neither the other parts nor the tests.
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class FuelPagesFace {
public:
    FuelPagesFace(const FuelPagesFace &) = delete;
    FuelPagesFace &operator=(const FuelPagesFace &) = delete;

    // Box 0 stays only while the engine runs under the 3-D tools; box 1 follows logging.
    virtual void Show_Right_Tabs_Adjust_Current_Frame() = 0;

    // The controls other files read or press, built here and declared by their rows in FuelPages.h.
    ui::TabControl SSTab_Fuel;
    ui::Label Fuel_3D_load_sensor_label;
    ui::Label Seq_Semiseq_fuel_label;
    ui::Frame tblctrl_3D;
    ui::ControlArray<ui::Frame, 2> Adjust_current_frame;
    ui::Frame tblctrl;
    ui::Chart FuelMapChart;
    ui::Chart FuelRpmChart;
    ui::Chart FuelLambdaChart;
    ui::Label Fuel_2nd_load_sensor_label;
    ui::Label Fuel_3rd_load_sensor_label;
    ui::Label Lambda_load_sensor_label;
    ui::Label Lambda_sensor_label;

protected:
    FuelPagesFace() = default;
    ~FuelPagesFace() = default;
};

} // namespace mainwin
