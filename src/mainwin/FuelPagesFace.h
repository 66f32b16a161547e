#pragma once
// The fuel pages as the files outside them see them: the tab set, the labels and charts
// they fill, the 3-D table tools they press and the step they call. The pages' layout and
// wiring are in FuelPages.h, which only the pages' own files and the shell's constructor
// include, so a change there rebuilds neither the other parts nor the tests.
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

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
    ui::ControlArray<ui::CommandButton, 5> plus_3D;
    ui::ControlArray<ui::CommandButton, 5> minus_3D;
    ui::CommandButton steep_RPM_3D;
    ui::CommandButton flat_RPM_3D;
    ui::CommandButton steep_Load_3D_B;
    ui::CommandButton flat_Load_3D_B;
    ui::CommandButton steep_RPM_3D_L;
    ui::CommandButton flat_RPM_3D_L;
    ui::CommandButton flat_Load_3D;
    ui::CommandButton steep_Load_3D;
    ui::CommandButton Even_Rows_cmd;
    ui::CommandButton Even_Cols_cmd;
    ui::CommandButton scale_table_3D;
    ui::CommandButton set_table_3D;
    ui::TextBox scale_table_text_3D;
    ui::TextBox set_table_text_3D;
    ui::ControlArray<ui::OptionButton, 2> Update_size_Option;
    ui::ControlArray<ui::OptionButton, 1> Option1;

protected:
    FuelPagesFace() = default;
    ~FuelPagesFace() = default;
};

} // namespace mainwin
