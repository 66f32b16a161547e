#pragma once
// The main window's transfer and table-tool buttons, the charts and labels its tab
// changes switch, and the connection-state displays: the controls that the button
// enabling, the tab changes and the connection poll work on.
#include <array>
#include <vector>

#include "ui/Chart.h"
#include "ui/MenuItem.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/Timer.h"

namespace core {

struct MainTransferControls {
    MainTransferControls();
    // Every control above, in creation order, for the window to register.
    std::vector<ui::Control *> transferControls();

    // The communication panel: tab 0 "Box" (direct link), tab 1 "Card".
    ui::TabControl SSTab_Communication{"SSTab_Communication", 2};

    ui::Frame Start_Logg_cmd_frame{"Start_Logg_cmd_frame"};
    ui::Chart Ig2ndMapChart{"Ig2ndMapChart"};
    ui::Chart IG_3rd_Chart{"IG_3rd_Chart"};
    ui::Chart FuelMapChart{"FuelMapChart"};
    ui::Chart FuelRpmChart{"FuelRpmChart"};
    ui::Chart FuelLambdaChart{"FuelLambdaChart"};
    std::array<ui::Chart, 5> PwmMapChart;
    std::array<ui::Label, 3> Ignition_load_sensor_label;
    ui::Label Fuel_3D_load_sensor_label{"Fuel_3D_load_sensor_label"};

    // Buttons that start a transfer with the box or a card.
    ui::CommandButton Connect_Info{"Connect_Info"};
    ui::CommandButton cmd_ONLINE{"cmd_ONLINE"};
    ui::CommandButton Write_bin_command_cmd{"Write_bin_command_cmd"};
    ui::CommandButton Read_bin_command_cmd{"Read_bin_command_cmd"};
    ui::CommandButton Verify_bR_Settings{"Verify_bR_Settings"};
    ui::CommandButton Write_Logmem_bin_command_cmd{"Write_Logmem_bin_command_cmd"};
    ui::CommandButton Read_Logmem_bin_command_cmd{"Read_Logmem_bin_command_cmd"};
    ui::CommandButton EE_Read_Settings{"EE_Read_Settings"};
    ui::CommandButton EE_Write_Settings_Fast{"EE_Write_Settings_Fast"};
    ui::CommandButton Com_write{"Com_write"};
    ui::CommandButton Com_Read{"Com_Read"};
    ui::CommandButton Com_Verify{"Com_Verify"};
    ui::CommandButton Read_Card_Inbox_cmd{"Read_Card_Inbox_cmd"};
    ui::CommandButton Check_Card_Present_cmd{"Check_Card_Present_cmd"};

    // Table tools of the 3-D maps (indexes 1..4 are the live-adjust buttons) and 2-D tables.
    std::array<ui::CommandButton, 5> plus_3D;
    std::array<ui::CommandButton, 5> minus_3D;
    ui::CommandButton steep_RPM_3D{"steep_RPM_3D"};
    ui::CommandButton flat_RPM_3D{"flat_RPM_3D"};
    ui::CommandButton steep_Load_3D_B{"steep_Load_3D_B"};
    ui::CommandButton flat_Load_3D_B{"flat_Load_3D_B"};
    ui::CommandButton steep_RPM_3D_L{"steep_RPM_3D_L"};
    ui::CommandButton flat_RPM_3D_L{"flat_RPM_3D_L"};
    ui::CommandButton flat_Load_3D{"flat_Load_3D"};
    ui::CommandButton steep_Load_3D{"steep_Load_3D"};
    ui::CommandButton Even_Rows_cmd{"Even_Rows_cmd"};
    ui::CommandButton Even_Cols_cmd{"Even_Cols_cmd"};
    ui::CommandButton scale_table_3D{"scale_table_3D"};
    ui::CommandButton set_table_3D{"set_table_3D"};
    ui::CommandButton plus{"plus"};
    ui::CommandButton minus{"minus"};
    ui::CommandButton steep{"steep"};
    ui::CommandButton steep_L{"steep_L"};
    ui::CommandButton flat{"flat"};
    ui::CommandButton flat_L{"flat_L"};
    ui::CommandButton scale_table{"scale_table"};
    ui::CommandButton set_table{"set_table"};

    // Connection poll and its displays (top-level menu entries used as status lines).
    ui::Timer Check_connection_timer{"Check_connection_timer"};
    ui::MenuItem Online_mnu{"Online_mnu"};
    ui::MenuItem Engine_OnOff_mnu{"Engine_OnOff_mnu"};
    std::array<ui::Frame, 2> Adjust_current_frame;

    // Error-code indicators: a red label on the direct-link tab and a top-level menu
    // entry without a command.
    std::array<ui::Label, 1> ErrCode_label;
    ui::MenuItem mnu_Error_Code{"mnu_Error_Code"};
};

} // namespace core
