#pragma once
// The main window. Its load handler is the start-up of the whole program.
#include "mainwin/MainTransferControls.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace core {

class BoostProgMain : public ui::Form, public MainTransferControls {
public:
    BoostProgMain();

    // The program's start-up (run by the program, see loadsOnFirstUse).
    void Form_Load() override;
    bool loadsOnFirstUse() const override { return false; }

    // Status box of the transfers and the transfer log.
    ui::TextBox rs232_text{"rs232_text"};
    ui::TextBox Debug_txt{"Debug_txt"};

    // Map tab sets; tabs keep their index whatever is hidden.
    ui::TabControl sstab_Main{"sstab_Main", 4};
    ui::TabControl SSTab_Ignition{"SSTab_Ignition", 3};
    ui::TabControl SSTab_Fuel{"SSTab_Fuel", 5};
    ui::TabControl SSTab_PWM{"SSTab_PWM", 5};
    // Name of the model preset on the "General" tab.
    ui::Label Label5{"Label5"};
    ui::MenuItem Sensor_Settings{"Sensor_Settings"};
    // "Manual Read / Write": hidden labels of the last block written.
    ui::Label Write_bin_checksum_labell{"Write_bin_checksum_labell"};
    ui::Label Timer_label{"Timer_label"};
    ui::TextBox txt_Debugg{"txt_Debugg"};
    // "View fuel verify", and "Read autotune" shown once the box reports an autotune.
    ui::CheckBox Verify_Check{"Verify_Check"};
    ui::CommandButton Read_Autotune_cmd{"Read_Autotune_cmd"};
    // Follows the log window's bar while a project file is read.
    ui::ProgressBar ProgressBar1{"ProgressBar1"};

    // Transfer buttons on and off around long operations; tab changes of the map tabs.
    void Handle_button_enable(bool state);
    void sstab_Main_Click();
    void SSTab_Ignition_Click();
    void SSTab_Fuel_Click();
    void SSTab_PWM_Click();
    void SSTab_Communication_Click();

    // Operations of the map layout, views and table tools. Until their windows are
    // built they only report the call to `entryHook` (tests listen there).
    void Update_All();
    void Update_Tabs();
    void Show_Right_Tabs();
    void Show_Right_Tabs_Adjust_Current_Frame();
    void Get_igmap_maxmin();
    void Get_igrpm_maxmin();
    void Get_fuelmap_maxmin();
    void Get_fuelrpm_maxmin();
    void Get_fuellambda_maxmin();
    void Get_pwm_map_maxmin();
    void Get_pwm_rpm_maxmin();
    std::function<void(const QString &operation)> entryHook;

    // Start-up and shut-down of the program.
    void Form_Activate() override;
    void Form_Unload() override;
    void File_exit_Click();
    void Set_Custom(int16_t customer);
    void Set_custom_logfilename();
    void Init_Debug_File();
    // The main window takes keys before its controls (hotkeys).
    bool KeyPreview = false;

    // The "General" tab: program texts, background and logo.
    ui::Label Label_Comments{"Label_Comments"};
    ui::Label Version_label{"Version_label"};
    ui::Shape White_background{"White_background"};
    ui::Picture CompLogo{"CompLogo"};
    ui::Picture CompLogo2{"CompLogo2"};
    // Table tools of the 2-D tables.
    ui::Frame tblctrl{"tblctrl"};
    // Menus: File > Exit, Settings > Sensor Editor, Help > web link; "ERROR CODE" is an indicator entry.
    ui::MenuItem File_menu{"File_menu"};
    ui::MenuItem File_exit{"File_exit"};
    ui::MenuItem Settings_menu{"Settings_menu"};
    ui::MenuItem Help_menu{"Help_menu"};
    ui::MenuItem Help_wwwlink{"Help_wwwlink"};

    // Operations of the map layout and the window geometry built elsewhere; until
    // then they only report their call to `entryHook`.
    void Init_Tabs();
    void Get_Default_Window_Size();
    void Save_Display_Window_Size();

    // "Get system info" and the information query around it.
    void Connect_Info_Click();
    void Connect_Info_MouseDown();

    // The operating-system caption of the PC-settings window; the arguments are unused.
    void EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy);
    // Hidden items of the "&Communication" menu, reached by their shortcuts.
    ui::MenuItem toggle_interface_box_chip{"toggle_interface_box_chip"};
    ui::MenuItem toggle_interface{"toggle_interface"};
    void toggle_interface_box_chip_Click();
    void toggle_interface_Click();
    ui::TextBox txt_Chipdrive_status{"txt_Chipdrive_status"};
    void txt_Chipdrive_status_Change();
    // Transfers of the main window with the box.
    void Read_bin_command_cmd_Click();
    bool Read_bin();
    void Verify_bR_Settings_Click();
    void Check_connection_timer_Timer();
    void Read_Logmem_bin_command_cmd_Click();
    bool Read_binY();
    void EE_Read_Settings_Click();
    void EE_Write_Settings_Fast_Click();
    // The last transfer could not reach the box (port or information query).
    bool Port_open_failed = false;
    // READ compares with the image instead of taking it over (set by VERIFY).
    bool Read_verify_mode = false;
    bool Verify_mismatch = false;
    // Trace lines of the write commands.
    QString Write_trace;
    // Seconds the box gets to send its log-configuration memory.
    double Log_memory_wait = 5.0;

    // Operations of windows built later; until then they only report their call to
    // `entryHook`. The PC-settings window's port scan (KV_prefs.Form_Activate):
    void Port_scan();
    // Takes the place of the real scan where a caller must not touch the ports (tests).
    std::function<void()> portScan;
    // The log-setup window: its two table views and its sensor choice of a channel row.
    void Show_Log_Row_Def();
    void Show_Log_Settings_tab();
    void Select_Log_Sensor(int row, int sensor);

    // Asked for by the tuning-settings window; until their owners are built they only
    // report their call to `entryHook` (offline the fast write keeps the marks).
    void Write_Fast_while_logging();
    void Update_Digital_chart();
    void save_to_undolist();
    void Set_Crank_view(int angle);

private:
    void wireTransferControls();
    void wireBoxDiscovery();
    void layOut();
    // The start-up ran: only then is there a shut-down to run.
    bool startedUp_ = false;
};

} // namespace core
