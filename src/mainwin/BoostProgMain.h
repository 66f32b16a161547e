#pragma once
// The main window. Its load handler is the start-up of the whole program.
#include <functional>
#include <vector>

#include "core/ErrorScope.h"
#include "link/WriteCommands.h"
#include "mainwin/MainTransferView.h"
#include "mainwin/MainScroll.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/ProgressBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {

class BoostProgMain : public ui::Form {
public:
    BoostProgMain();

    // The program's start-up (run by the program, see loadsOnFirstUse).
    void Form_Load() override;
    bool loadsOnFirstUse() const override { return false; }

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

    // The map build, and the window's state and normal geometry kept in the INI file.
    void Init_Tabs();
    void Get_Default_Window_Size();
    void Save_Display_Window_Size();
    // Lays the tab sets, charts and frames out from the window's size, then stores it.
    void Form_Resize() override;

    // "Get system info" and the information query around it.
    void Connect_Info_Click();
    void Connect_Info_MouseDown();

    // The operating-system caption of the PC-settings window; the arguments are unused.
    void EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy);
    void toggle_interface_box_chip_Click();
    void toggle_interface_Click();
    void txt_Chipdrive_status_Change();
    // Transfers of the main window with the box.
    void Read_bin_command_cmd_Click();
    void Verify_bR_Settings_Click();
    void Check_connection_timer_Timer();
    void Read_Logmem_bin_command_cmd_Click();
    bool Read_binY();
    void EE_Read_Settings_Click();
    void EE_Write_Settings_Fast_Click();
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
    void save_to_undolist();
    void Set_Crank_view(int angle);

    // The map views: hidden developer buttons of the build and the re-layout, and the
    // views' steps built later (until then they only report their call to `entryHook`):
    // the static set-up of the 2-D tables, 3-D maps, PWM maps and axis grids, the sensor
    // directions, and the re-layout of the same views.
    UI_CONTROL(ui::CommandButton, UpdateTabs_cmd,
               .at(120, 10200, 1200, 375).caption("Update Tabs").hidden().on([this] {
                   UpdateTabs_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, InitTabs_cmd,
               .at(1440, 10200, 1200, 375).caption("InitTab").hidden().on([this] { InitTabs_cmd_Click(); }));
    void UpdateTabs_cmd_Click();
    void InitTabs_cmd_Click();
    void Init_2D_Tables();
    void Init_3D_Maps();
    void Init_PWM_Maps();
    void Init_Axis_Grids();
    void Update_Temp_Polarity();
    void Update_2D_Tables();
    void Update_3D_Maps();
    void Update_PWM_Maps();

    // The full refresh's steps that other views own; until they are built they only
    // report their call to `entryHook`, in the refresh's order.
    void Update_ADG_checks();
    void Update_Ig2nd_table();
    void Update_Fuel_size_and_load();
    void Update_Fuel_comp_lists();
    void Update_Fuel_comp_tables();
    void Update_Lambda_table();
    void Update_Fuel_3D_map();
    void Update_Ign_size_and_load();
    void Update_Ign_comp_lists();
    void Update_Ign_3D_map();
    void Update_PWM2_fuel_corr();
    void Update_PWM_controls();
    void Update_Option_buttons();
    void Update_Digital_and_engine();
    void Update_Crank_view();
    void Update_3D_map_window();
    // The refresh's own step: the setting bars of both windows and the fuel-consumption
    // counters; failures go to the refresh's error line.
    void Update_Setting_Scrolls(core::ErrorScope &es);
    void Show_Fuel_Consumption(core::ErrorScope &es, bool withTime);

    // The compensation bars: store a moved bar, show its text, redraw both charts.
    void scroll_Change(int index);
    void Update_2nd_PWM_Chart();
    void Update_3rd_IG_Chart();

private:
    // `part`: 0 caption, 1 bar, 2 value text, 3 unit of compensation bar `i` (byte 92 + i).
    void placeCompensation(ui::Row &r, size_t i, int part);
    // Joins a control to the set that Handle_button_enable switches, in table order.
    std::function<void(ui::Control &)> switchedByTransfers() {
        return [this](ui::Control &c) { transferButtons_.push_back(&c); };
    }
    std::vector<ui::Control *> transferButtons_;
    // The start-up ran: only then is there a shut-down to run.
    bool startedUp_ = false;

public:
    // The window's controls (twips). The menu bar takes the menus in this order, then
    // the top-level status entries. The left column holds the communication panel and
    // the transfer log; the map tab sets fill the rest, each inner tab set filling its
    // page of the main one.

    // Menus: File > Exit, Settings > Sensor Editor, Help > web link.
    UI_CONTROL(ui::MenuItem, File_menu, .caption("&File"));
    UI_CONTROL(ui::MenuItem, File_exit,
               .menu(File_menu).caption("E&xit").shortcut("Ctrl+Q").on([this] { File_exit_Click(); }));
    UI_CONTROL(ui::MenuItem, Settings_menu, .caption("&Settings"));
    UI_CONTROL(ui::MenuItem, Sensor_Settings, .menu(Settings_menu).caption("Sensor Editor").shortcut("F5"));
    UI_CONTROL(ui::MenuItem, Help_menu, .caption("&Help"));
    UI_CONTROL(ui::MenuItem, Help_wwwlink, .menu(Help_menu).caption("to www.velmora.se"));
    // Connection poll and its displays (top-level entries used as status lines).
    UI_CONTROL(ui::MenuItem, Online_mnu, .caption("System not connected").disabled());
    UI_CONTROL(ui::MenuItem, Engine_OnOff_mnu, .caption("Engine off").disabled());
    UI_CONTROL(ui::Timer, Check_connection_timer,
               .interval(1500).on([this] { Check_connection_timer_Timer(); }));
    // Hidden items of the "&Communication" menu, reached by their shortcuts.
    UI_CONTROL(ui::MenuItem, toggle_interface_box_chip,
               .caption("Tune Card or Direct communication").shortcut("Ctrl+R").hidden().on([this] {
                   toggle_interface_box_chip_Click();
               }));
    UI_CONTROL(ui::MenuItem, toggle_interface,
               .caption("Toggle between Card writers ").shortcut("Ctrl+T").hidden().on([this] {
                   toggle_interface_Click();
               }));
    // An indicator entry without a command.
    UI_CONTROL(ui::MenuItem, mnu_Error_Code, .caption("ERROR CODE").hidden());

    // The communication panel: tab 0 "Box" (direct link), tab 1 "Card".
    UI_CONTROL(ui::TabControl, SSTab_Communication,
               .at(60, 60, 2400, 5040).tabs(2, {"Box", "Card"}).on([this] { SSTab_Communication_Click(); }));
    // The transfers' status box.
    UI_CONTROL(ui::TextBox, rs232_text, .in(SSTab_Communication, 0).at(60, 120, 2220, 345));
    // Buttons that start a transfer with the box or a card.
    UI_CONTROL(ui::CommandButton, Connect_Info,
               .in(SSTab_Communication, 0)
                   .at(60, 525, 2220, 375)
                   .caption("Get system info")
                   .init([this](ui::Control &c) {
                       transferButtons_.push_back(&c);
                       static_cast<ui::CommandButton &>(c).onMouseDown = [this] { Connect_Info_MouseDown(); };
                   })
                   .on([this] { Connect_Info_Click(); }));
    // Usable only after the first enabling call.
    UI_CONTROL(ui::CommandButton, cmd_ONLINE,
               .in(SSTab_Communication, 0)
                   .at(60, 960, 2220, 375)
                   .caption("CONNECT")
                   .disabled()
                   .init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Write_bin_command_cmd,
               .in(SSTab_Communication, 0)
                   .at(1200, 1395, 1080, 375)
                   .caption("WRITE")
                   .init(switchedByTransfers())
                   .on([] { boxlink::Write_bin_command_cmd_Click(chosenEngineConfig()); }));
    UI_CONTROL(ui::CommandButton, Read_bin_command_cmd,
               .in(SSTab_Communication, 0)
                   .at(60, 1395, 1080, 375)
                   .caption("READ")
                   .init(switchedByTransfers())
                   .on([this] { Read_bin_command_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, Verify_bR_Settings,
               .in(SSTab_Communication, 0)
                   .at(60, 1830, 1080, 375)
                   .caption("VERIFY")
                   .init(switchedByTransfers())
                   .on([this] { Verify_bR_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, Write_Logmem_bin_command_cmd,
               .in(SSTab_Communication, 0)
                   .at(1200, 2265, 1080, 375)
                   .caption("LOG WRITE")
                   .init(switchedByTransfers())
                   .on([] { boxlink::Write_Logmem_bin_command_cmd_Click(chosenEngineConfig()); }));
    UI_CONTROL(ui::CommandButton, Read_Logmem_bin_command_cmd,
               .in(SSTab_Communication, 0)
                   .at(60, 2265, 1080, 375)
                   .caption("LOG READ")
                   .init(switchedByTransfers())
                   .on([this] { Read_Logmem_bin_command_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, EE_Read_Settings,
               .in(SSTab_Communication, 0)
                   .at(60, 2700, 1080, 375)
                   .caption("ERR READ")
                   .hidden()
                   .init(switchedByTransfers())
                   .on([this] { EE_Read_Settings_Click(); }));
    UI_CONTROL(ui::CommandButton, EE_Write_Settings_Fast,
               .in(SSTab_Communication, 0)
                   .at(1200, 2700, 1080, 375)
                   .caption("ERR WRITE")
                   .hidden()
                   .init(switchedByTransfers())
                   .on([this] { EE_Write_Settings_Fast_Click(); }));
    UI_CONTROL(ui::CommandButton, Com_write,
               .in(SSTab_Communication, 1)
                   .at(820, 120, 700, 375)
                   .caption("W old")
                   .hidden()
                   .init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Com_Read,
               .in(SSTab_Communication, 1)
                   .at(60, 120, 700, 375)
                   .caption("R old")
                   .hidden()
                   .init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Com_Verify,
               .in(SSTab_Communication, 1)
                   .at(1580, 120, 700, 375)
                   .caption("V old")
                   .hidden()
                   .init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Read_Card_Inbox_cmd,
               .in(SSTab_Communication, 1)
                   .at(60, 555, 2220, 375)
                   .caption("Read Card")
                   .hidden()
                   .init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Check_Card_Present_cmd,
               .in(SSTab_Communication, 1)
                   .at(60, 990, 2220, 375)
                   .caption("Check if card present")
                   .init(switchedByTransfers()));
    // The card writer's status.
    UI_CONTROL(ui::TextBox, txt_Chipdrive_status,
               .in(SSTab_Communication, 1).at(60, 1425, 2220, 345).text("< Chipdrive status >").on([this] {
                   txt_Chipdrive_status_Change();
               }));
    // "View fuel verify", and "Read autotune" shown once the box reports an autotune.
    UI_CONTROL(ui::CheckBox, Verify_Check,
               .in(SSTab_Communication, 0).at(60, 3135, 2220, 300).caption("View fuel verify"));
    UI_CONTROL(ui::CommandButton, Read_Autotune_cmd,
               .in(SSTab_Communication, 0).at(60, 3495, 2220, 375).caption("Read autotune").hidden());
    // Checksum, then duration and size, of the last block written; the error-code indicator.
    UI_CONTROL(ui::Label, Write_bin_checksum_labell, .in(SSTab_Communication, 0).at(60, 3930, 780, 255));
    UI_ARRAY(
        ui::Label, 1, ErrCode_label,
        .in(SSTab_Communication, 0).at(900, 3930, 1380, 255).caption("ERROR CODE").fore(Qt::red).hidden());
    UI_CONTROL(ui::Label, Timer_label, .in(SSTab_Communication, 0).at(60, 4245, 2220, 255));
    // The transfer log.
    UI_CONTROL(ui::TextBox, Debug_txt, .at(60, 5160, 2400, 4490).multiLine());

    // Map tab sets; tabs keep their index whatever is hidden.
    UI_CONTROL(ui::TabControl, sstab_Main,
               .at(2520, 0, 9295, 9650).tabs(4, {"General", "Ignition", "Fuel", "PWM/Boost/Idle"}).on([this] {
                   sstab_Main_Click();
               }));
    UI_CONTROL(ui::TabControl, SSTab_Ignition,
               .in(sstab_Main, 1)
                   .at(0, 0, 9205, 9170)
                   .tabs(3, {"3D Main Ignition ", "1st Ignition compensation", "2nd Ignition compensation"})
                   .on([this] { SSTab_Ignition_Click(); }));
    UI_CONTROL(ui::TabControl, SSTab_Fuel,
               .in(sstab_Main, 2)
                   .at(0, 0, 9205, 9170)
                   .tabs(5, {"3D Main", "1st Fuel comp", "2nd Fuel comp", "OLD Fuel TP RPM", "AFR Control"})
                   .on([this] { SSTab_Fuel_Click(); }));
    UI_CONTROL(ui::TabControl, SSTab_PWM,
               .in(sstab_Main, 3)
                   .at(0, 0, 9205, 9170)
                   .tabs(5, {"PWM 1", "PWM1 comp.", "PWM 2", "PWM 3", "PWM4"})
                   .on([this] { SSTab_PWM_Click(); }));

    // The "General" tab: program texts and the model preset's name on a white
    // background, the logo, and the panel of the window buttons.
    UI_CONTROL(ui::Shape, White_background,
               .in(sstab_Main, 0).at(15, 15, 9190, 9170).back(Qt::white).overlaps());
    UI_CONTROL(ui::Picture, CompLogo, .in(sstab_Main, 0).at(240, 240, 3000, 1200));
    UI_CONTROL(ui::Picture, CompLogo2, .in(sstab_Main, 0).at(240, 240, 3000, 1200).hidden());
    UI_CONTROL(ui::Label, Label5, .in(sstab_Main, 0).at(240, 1800, 6000, 375).caption("General"));
    UI_CONTROL(ui::Label, Label_Comments, .in(sstab_Main, 0).at(240, 2400, 6000, 600));
    UI_CONTROL(ui::Label, Version_label, .in(sstab_Main, 0).at(240, 8885, 5175, 255));
    UI_CONTROL(ui::Frame, Start_Logg_cmd_frame, .in(sstab_Main, 0).at(6550, 60, 2655, 9090));

    // Load-sensor labels above the maps.
    UI_ARRAY(
        ui::Label, 3, Ignition_load_sensor_label,
        .inEach({{&SSTab_Ignition, 0}, {&SSTab_Ignition, 1}, {&SSTab_Ignition, 2}}).at(120, 120, 6000, 300));
    UI_CONTROL(ui::Label, Fuel_3D_load_sensor_label, .in(SSTab_Fuel, 0).at(120, 120, 6000, 300));
    // Below the fuel 3-D map: the 3-D table tools and the live-cell frames.
    UI_CONTROL(ui::Frame, tblctrl_3D,
               .in(SSTab_Fuel, 0).at(120, 6715, 5055, 1935).caption("3D Table Control"));
    UI_ARRAY(ui::Frame, 2, Adjust_current_frame,
             .in(SSTab_Fuel, 0)
                 .places({{5235, 6715, 3780, 735}, {5235, 7510, 3780, 915}})
                 .captions({"Adjust current load/rpm cell", "Adjust current load/rpm cells"}));
    // Table tools of the 2-D tables, above the fuel MAP chart.
    UI_CONTROL(ui::Frame, tblctrl, .in(SSTab_Fuel, 1).at(4450, 1080, 3420, 1200).caption("Table tools"));

    // Charts of the 2-D tables and the PWM maps, each on its own tab page.
    UI_CONTROL(ui::Chart, Ig2ndMapChart, .in(SSTab_Ignition, 1).at(3480, 1200, 5575, 7450));
    UI_CONTROL(ui::Chart, IG_3rd_Chart, .in(SSTab_Ignition, 2).at(500, 1920, 8555, 6730));
    UI_CONTROL(ui::Chart, FuelMapChart, .in(SSTab_Fuel, 1).at(3480, 2340, 5575, 6310));
    UI_CONTROL(ui::Chart, FuelRpmChart, .in(SSTab_Fuel, 2).at(3480, 1140, 5575, 7510));
    UI_CONTROL(ui::Chart, FuelLambdaChart, .in(SSTab_Fuel, 4).at(3480, 1080, 5575, 7570));
    // Map 1 on "PWM 1", its compensation (0) on "PWM1 comp.".
    UI_ARRAY(ui::Chart, 5, PwmMapChart,
             .inEach({{&SSTab_PWM, 1}, {&SSTab_PWM, 0}, {&SSTab_PWM, 2}, {&SSTab_PWM, 3}, {&SSTab_PWM, 4}})
                 .at(3480, 1080, 5575, 7570));

    // The PWM1 compensation (bytes 92..95, beside its chart) and the second ignition
    // compensation (bytes 96..99, above its chart): a low and a high load level and the
    // compensation at each. Every array's index is the image byte.
    UI_CONTROL(ui::Frame, PWM1_2nd_frame,
               .in(SSTab_PWM, 1).at(120, 1080, 3240, 2400).caption("PWM1 compensation"));
    UI_CONTROL(ui::Frame, IG_3rd_MAP_frame,
               .in(SSTab_Ignition, 2).at(500, 480, 8555, 1380).caption("2nd igintion compensation"));
    UI_ARRAY(ui::Label, 8, scroll_label, .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 0); }));
    UI_ARRAY(MainScroll, 8, scroll, .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 1); }));
    UI_ARRAY(ui::TextBox, 8, scroll_text,
             .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 2); }));
    UI_ARRAY(ui::Label, 8, scroll_unit_label,
             .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 3); }));

    // Table tools of the 3-D maps: "+" and "-" (0), and the live-adjust buttons (1..4).
    UI_ARRAY(ui::CommandButton, 5, plus_3D,
             .inEach({{&tblctrl_3D},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[1]},
                      {&Adjust_current_frame[1]}})
                 .places({{120, 300, 420, 375},
                          {60, 285, 870, 375},
                          {1920, 285, 870, 375},
                          {60, 285, 870, 375},
                          {1920, 285, 870, 375}})
                 .captions({"+", "+1 deg", "+ 5%", "+0.2deg", "+0.1ms"})
                 .init(switchedByTransfers()));
    UI_ARRAY(ui::CommandButton, 5, minus_3D,
             .inEach({{&tblctrl_3D},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[1]},
                      {&Adjust_current_frame[1]}})
                 .places({{600, 300, 420, 375},
                          {990, 285, 870, 375},
                          {2850, 285, 870, 375},
                          {990, 285, 870, 375},
                          {2850, 285, 870, 375}})
                 .captions({"-", "-1 deg", "- 5%", "-0.2deg", "-0.1ms"})
                 .init(switchedByTransfers()));
    // Steeper and flatter along rpm and load.
    UI_CONTROL(ui::CommandButton, steep_RPM_3D,
               .in(tblctrl_3D).at(1080, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat_RPM_3D,
               .in(tblctrl_3D).at(1560, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, steep_Load_3D_B,
               .in(tblctrl_3D).at(2040, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat_Load_3D_B,
               .in(tblctrl_3D).at(2520, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, steep_RPM_3D_L,
               .in(tblctrl_3D).at(3000, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat_RPM_3D_L,
               .in(tblctrl_3D).at(3480, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat_Load_3D,
               .in(tblctrl_3D).at(3960, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, steep_Load_3D,
               .in(tblctrl_3D).at(4440, 300, 420, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, Even_Rows_cmd,
               .in(tblctrl_3D).at(120, 795, 2100, 375).caption("Smoothern rows").init(switchedByTransfers()));
    UI_CONTROL(
        ui::CommandButton, Even_Cols_cmd,
        .in(tblctrl_3D).at(2280, 795, 2100, 375).caption("Smoothern columns").init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, scale_table_3D,
               .in(tblctrl_3D).at(120, 1290, 2100, 375).caption("Scale %").init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, set_table_3D,
               .in(tblctrl_3D).at(2280, 1290, 2100, 375).caption("Set value").init(switchedByTransfers()));
    // Table tools of the 2-D tables.
    UI_CONTROL(ui::CommandButton, plus,
               .in(tblctrl).at(90, 300, 480, 375).caption("+").init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, minus,
               .in(tblctrl).at(630, 300, 480, 375).caption("-").init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, steep, .in(tblctrl).at(1170, 300, 480, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, steep_L, .in(tblctrl).at(1710, 300, 480, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat, .in(tblctrl).at(2250, 300, 480, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, flat_L, .in(tblctrl).at(2790, 300, 480, 375).init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, scale_table,
               .in(tblctrl).at(90, 735, 1530, 375).caption("Scale %").init(switchedByTransfers()));
    UI_CONTROL(ui::CommandButton, set_table,
               .in(tblctrl).at(1680, 735, 1530, 375).caption("Set value").init(switchedByTransfers()));

    // Follows the log window's bar while a project file is read.
    UI_CONTROL(ui::ProgressBar, ProgressBar1, .at(120, 9720, 11895, 255).hidden());
    // The developer's dump box.
    UI_CONTROL(ui::TextBox, txt_Debugg, .at(6360, 2760, 4575, 3615).hidden());
};

} // namespace mainwin
