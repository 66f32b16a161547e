#pragma once
// The main window: a shell of menus, status entries, the connection poll, the
// communication panel's frame, the map tab sets, the transfer log, the progress bar and
// the debug box around the page parts that hold the rest. Its load is the program's start-up.
#include <functional>
#include <memory>
#include <vector>

#include "logging/LiveRows.h"
#include "mainwin/SwitchedSet.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/ProgressBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"
#include "ui/WindowPort.h"

namespace mainwin {

// The bars of the "Current log data" panel.
inline constexpr int kLiveBars = 9;
class CommPanel;
class GeneralPage;
class IgnitionPages;
class PwmPages;
class CompensationBars;
class FuelPages;
class Map3DViews;
class Tables2D;
class TableTools;
class TableTools3D;
class OperatingPointMarks;

class BoostProgMain : public ui::Form {
public:
    BoostProgMain();
    ~BoostProgMain() override;
    CommPanel &comm() const { return *comm_; }
    GeneralPage &general() const { return *general_; }
    IgnitionPages &ignition() const { return *ignition_; }
    PwmPages &pwm() const { return *pwm_; }
    CompensationBars &compensation() const { return *compensation_; }
    FuelPages &fuel() const { return *fuel_; }
    Map3DViews &maps3d() const { return *maps3d_; }
    Tables2D &tables2d() const { return *tables2d_; }
    TableTools &tableTools() const { return *tableTools_; }
    TableTools3D &tableTools3D() const { return *tableTools3D_; }
    OperatingPointMarks &operatingPoint() const { return *operatingPoint_; }
    SwitchedSet &switched() { return switched_; }
    // Start-up (run by the program, see loadsOnFirstUse), shut-down, geometry, layout.
    void Form_Load() override;
    bool loadsOnFirstUse() const override { return false; }
    void Form_Activate() override;
    void Form_Unload() override;
    void File_exit_Click();
    void Set_Custom(int16_t customer);
    void EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy); // arguments unused
    bool KeyPreview = false; // the window takes keys before its controls (hotkeys)
    bool previewsKeys() const override { return KeyPreview; }
    void Get_Default_Window_Size();
    void Save_Display_Window_Size();
    void Form_Resize() override;
    // Transfer and tool buttons on and off around long operations; tabs; menu commands.
    void Handle_button_enable(bool state);
    void sstab_Main_Click();
    void SSTab_Communication_Click();
    void toggle_interface_box_chip_Click();
    void toggle_interface_Click();
    void Check_connection_timer_Timer();
    // Menu commands; the settings-only file commands run the log window's with
    // `Engine_tuning_only` set, and always clear it.
    void mnu_OpenProject_Click();
    void mnu_Save_As_Project_Click();
    void File_open_Click();
    void File_save_Click();
    void File_save_as_Click();
    void Direct_startlog_Click();
    // The online toggle's caption and the status entry, as the online connection sets them.
    void showOnlineState(bool online, const QString &status);
    // The box fell silent while online: the status entry says so and the toggle turns
    // red until data flows again (or the connection ends).
    void showStreamAlert(bool silent);
    // The "Current log data" panel and the error-code indicators on the shown live row
    // (LiveDataPanel.cpp); the window follows the live rows while it exists. The panel
    // hides when no row is shown.
    void showLiveRow(int row);
    void mnu_Start_Recording_Click();
    void log_window_Click();
    void Setting_Summary_Click();
    void Crank_view_Click();
    void Debug_View_Click();
    void Settings_Config_Click();
    void Settings_prefs_Click();
    void Log_Preferenses_Click();
    void Sensor_Settings_Click();
    void Car_settings_mnu_Click();
    void Help_wwwlink_Click();
    void Help_Kestrin_Click();
    void Help_About_Click();
    void Associate_file_mnu_Click();
    // A project file dropped on the window or a map tab set: the first one opens.
    bool acceptsDroppedFiles() const override { return true; }
    void Form_OLEDragDrop(const QStringList &files) override;
    // The build, the re-layout and the full refresh call the parts in fixed orders.
    void Init_Tabs();
    void Update_Tabs();
    void Update_All();
    void Show_Right_Tabs();
    void UpdateTabs_cmd_Click();
    void InitTabs_cmd_Click();
    // Operations of views not built yet report their call here, the parts' too.
    std::function<void(const QString &operation)> entryHook;
    void reportCall(const QString &operation) const;
    // Steps of other windows: the refresh's and the build's, the log setup's views and
    // sensor choice, the tuning window's asks (offline the fast write keeps the marks).
    void Update_ADG_checks();
    void Update_3D_map_window();
    void Update_Temp_Polarity();
    void Init_Axis_Grids();
    void Show_Log_Row_Def();
    void Show_Log_Settings_tab();
    void Select_Log_Sensor(int row, int sensor);
    // An edit for an online box: the fast write one second after the last (FastWriteCommand.cpp).
    void Write_Fast_while_logging();
    void Delayed_Write_Timer_Timer();
    void save_to_undolist();
    // Edit > Undo and Redo: bytes 0..255 back to a snapshot, marked where they change,
    // handed to the fast write, every view redrawn.
    void edit_undo_Click();
    void edit_redo_Click();
    void Set_Crank_view(int angle);
    // View > "3D-view": the 3-D map window, then the 3-D graph window as "3D View" shows it.
    void View_3D_map_Click();
    // Hotkeys (Hotkeys.cpp): Ctrl+D, space, A/Z and S/X act on a press that follows
    // another press with no release in the window between them, so once per repeat of a
    // held key and never on a tap; a repeat that comes while a transfer or the previous
    // hotkey action still runs (their waits pump events) is dropped.
    void Form_KeyPress(int keyAscii) override;
    void Form_KeyUp(int keyCode, int shift) override;
    bool Key_held = false;
    bool Hotkey_busy = false;
    // Developer commands (DeveloperCommands.cpp): HELP, the write-status view and the
    // hidden dumps, fill and shortcuts.
    void Help_cmd_Click(int index);
    void View_write_debug_Click();
    void Command2_Click();
    void Command8_Click();
    void Command4_Click();
    // The high-speed capture window, maximised (Ctrl+F8 and its "General" button).
    void Ocilloscope_Click();

    // The controls (twips), the parts between them in table order. The menu bar takes
    // the menus in this order, then the status entries. Hidden developer buttons first.
    UI_CONTROL(ui::CommandButton, UpdateTabs_cmd,
               .at(120, 10200, 1200, 375).caption("Update Tabs").hidden().on([this] {
                   UpdateTabs_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, InitTabs_cmd,
               .at(1440, 10200, 1200, 375).caption("InitTab").hidden().on([this] { InitTabs_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, UpdateAll_cmd,
               .at(2760, 10200, 1200, 375).caption("Update All").hidden().on([this] { Update_All(); }));
    // Fills image byte ranges with the value typed in `Text3`.
    UI_CONTROL(ui::CommandButton, Command8,
               .at(4080, 10200, 1200, 375).caption("Set Cardbyte").hidden().on([this] { Command8_Click(); }));
    UI_CONTROL(ui::TextBox, Text3, .at(5400, 10200, 600, 375).text("0").hidden());
    UI_CONTROL(ui::CommandButton, Command4,
               .at(6120, 10200, 1200, 375).caption("Display data").hidden().on([this] { Command4_Click(); }));
    UI_CONTROL(ui::CommandButton, Command2,
               .at(1020, 9350, 1440, 375).caption("GET SYSTEM DATA").hidden().on([this] {
                   Command2_Click();
               }));
    // Keeps its distance to the window's bottom edge (the layout moves it).
    UI_ARRAY(ui::CommandButton, 1, Help_cmd,
             .at(100, 9350, 855, 375).caption("HELP").init(keepsBottom(1300)).onIndex([this](int i) {
                 Help_cmd_Click(i);
             }));
    // The menu tree (menus first, then the status entries of the bar). Entries of windows
    // not built yet stay disabled; those of hidden menus keep their shortcuts.
    UI_CONTROL(ui::MenuItem, File_menu, .caption("&File"));
    UI_CONTROL(ui::MenuItem, mnu_OpenProject,
               .menu(File_menu).caption("Open Velmora project").on([this] { mnu_OpenProject_Click(); }));
    UI_CONTROL(ui::MenuItem, File_open,
               .menu(File_menu).caption("&Open Engine tuning only").shortcut("Ctrl+O").on([this] {
                   File_open_Click();
               }));
    UI_CONTROL(ui::MenuItem, Space, .menu(File_menu).caption(""));
    UI_CONTROL(ui::MenuItem, mnu_Save_As_Project,
               .menu(File_menu).caption("Save As, Velmora Project").on([this] {
                   mnu_Save_As_Project_Click();
               }));
    UI_CONTROL(ui::MenuItem, File_save,
               .menu(File_menu).caption("&Save Engine tuning only").shortcut("Ctrl+S").on([this] {
                   File_save_Click();
               }));
    UI_CONTROL(ui::MenuItem, File_save_As,
               .menu(File_menu).caption("&Save As,  Engine tuning only").on([this] {
                   File_save_as_Click();
               }));
    UI_CONTROL(ui::MenuItem, separator, .menu(File_menu).caption("-"));
    UI_CONTROL(ui::MenuItem, File_exit,
               .menu(File_menu).caption("E&xit").shortcut("Ctrl+Q").on([this] { File_exit_Click(); }));
    UI_CONTROL(ui::MenuItem, Edit_menu, .caption("&Edit").hidden());
    UI_CONTROL(ui::MenuItem, edit_undo,
               .menu(Edit_menu).caption("Undo").shortcut("Ctrl+Z").on([this] { edit_undo_Click(); }));
    UI_CONTROL(ui::MenuItem, edit_redo,
               .menu(Edit_menu).caption("Redo").shortcut("Ctrl+Y").on([this] { edit_redo_Click(); }));
    UI_CONTROL(ui::MenuItem, Edit_Cut, .menu(Edit_menu).caption("Cut").shortcut("Ctrl+X").disabled());
    UI_CONTROL(ui::MenuItem, Edit_Copy, .menu(Edit_menu).caption("Copy").shortcut("Ctrl+C").disabled());
    UI_CONTROL(ui::MenuItem, Edit_Paste, .menu(Edit_menu).caption("Paste").shortcut("Ctrl+V").disabled());
    UI_CONTROL(ui::MenuItem, KV_Communication, .caption("&Communication"));
    UI_CONTROL(ui::MenuItem, toggle_interface_box_chip,
               .menu(KV_Communication)
                   .caption("Tune Card or Direct communication")
                   .shortcut("Ctrl+R")
                   .hidden()
                   .on([this] { toggle_interface_box_chip_Click(); }));
    UI_CONTROL(ui::MenuItem, toggle_interface,
               .menu(KV_Communication)
                   .caption("Toggle between Card writers ")
                   .shortcut("Ctrl+T")
                   .hidden()
                   .on([this] { toggle_interface_Click(); }));
    UI_CONTROL(ui::MenuItem, Direct_startlog,
               .menu(KV_Communication).caption("Go Online / Offline").shortcut("F9").on([this] {
                   Direct_startlog_Click();
               }));
    UI_CONTROL(ui::MenuItem, mnu_Start_Recording,
               .menu(KV_Communication).caption("Start/Stop Recording").shortcut("Ctrl+F9").on([this] {
                   mnu_Start_Recording_Click();
               }));
    UI_CONTROL(ui::MenuItem, View_menu, .caption("&View"));
    UI_CONTROL(ui::MenuItem, View_3D_map,
               .menu(View_menu).caption("3D-view").shortcut("F6").on([this] { View_3D_map_Click(); }));
    UI_CONTROL(ui::MenuItem, log_window,
               .menu(View_menu).caption("Log window").shortcut("F8").on([this] { log_window_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_Live_Data,
               .menu(View_menu).caption("Log gauges").shortcut("Shift+F8").on([] {
                   ui::windowPort().otherWindow(ui::OtherWindow::Gauges).show();
               }));
    UI_CONTROL(ui::MenuItem, Ocilloscope,
               .menu(View_menu).caption("Digital high speed logging").shortcut("Ctrl+F8").on([this] {
                   Ocilloscope_Click();
               }));
    UI_CONTROL(ui::MenuItem, Setting_Summary,
               .menu(View_menu).caption("Setting Summary").shortcut("F12").hidden().on([this] {
                   Setting_Summary_Click();
               }));
    UI_CONTROL(ui::MenuItem, AutoSetup, .menu(View_menu).caption("Auto Setup").hidden().disabled().on([] {
        ui::windowPort().otherWindow(ui::OtherWindow::AutoSetup).show();
    }));
    UI_CONTROL(ui::MenuItem, Crank_view,
               .menu(View_menu).caption("Crank viewer").shortcut("Ctrl+F1").hidden().on([this] {
                   Crank_view_Click();
               }));
    UI_CONTROL(ui::MenuItem, Debug_View,
               .menu(View_menu).caption("View cardbytes").shortcut("Ctrl+D").hidden().on([this] {
                   Debug_View_Click();
               }));
    UI_CONTROL(ui::MenuItem, View_write_debug,
               .menu(View_menu).caption("View write status").shortcut("Ctrl+E").on([this] {
                   View_write_debug_Click();
               }));
    UI_CONTROL(ui::MenuItem, Settings_menu, .caption("&Settings"));
    UI_CONTROL(ui::MenuItem, Settings_Config,
               .menu(Settings_menu).caption("Tuning Settings").shortcut("F2").on([this] {
                   Settings_Config_Click();
               }));
    UI_CONTROL(ui::MenuItem, Settings_prefs,
               .menu(Settings_menu).caption("PC Settings").shortcut("F3").on([this] {
                   Settings_prefs_Click();
               }));
    UI_CONTROL(ui::MenuItem, Log_Preferenses,
               .menu(Settings_menu).caption("Sensor Settings").shortcut("F4").on([this] {
                   Log_Preferenses_Click();
               }));
    UI_CONTROL(ui::MenuItem, Sensor_Settings,
               .menu(Settings_menu).caption("Sensor Editor").shortcut("F5").on([this] {
                   Sensor_Settings_Click();
               }));
    UI_CONTROL(ui::MenuItem, Car_settings_mnu,
               .menu(Settings_menu).caption("Car Settings").shortcut("Shift+F4").on([this] {
                   Car_settings_mnu_Click();
               }));
    UI_CONTROL(ui::MenuItem, Auto_Setup, .menu(Settings_menu).caption("Auto setup guide").on([] {
        ui::windowPort().otherWindow(ui::OtherWindow::AutoSetup).show();
    }));
    UI_CONTROL(ui::MenuItem, Help_menu, .caption("&Help"));
    UI_CONTROL(ui::MenuItem, Help_wwwlink,
               .menu(Help_menu).caption("to www.velmora.se").on([this] { Help_wwwlink_Click(); }));
    UI_CONTROL(ui::MenuItem, Help_Kestrin,
               .menu(Help_menu).caption("Help").shortcut("F1").on([this] { Help_Kestrin_Click(); }));
    UI_CONTROL(ui::MenuItem, Help_About,
               .menu(Help_menu).caption("About").on([this] { Help_About_Click(); }));
    UI_CONTROL(ui::MenuItem, Associate_file_mnu,
               .menu(Help_menu).caption("Associate file").hidden().on([this] {
                   Associate_file_mnu_Click();
               }));
    UI_CONTROL(ui::MenuItem, Space_mnu, .caption("--"));
    // Connection poll and its displays (top-level entries used as status lines).
    UI_CONTROL(ui::MenuItem, Online_mnu, .caption("System not connected").disabled());
    UI_CONTROL(ui::MenuItem, Engine_OnOff_mnu, .caption("Engine off").disabled());
    UI_CONTROL(ui::MenuItem, mnu_ONLINE_Status, .caption("OFFLINE").disabled());
    // The quiet second after the last edit before the fast write.
    UI_CONTROL(ui::Timer, Delayed_Write_Timer, .interval(1000).on([this] { Delayed_Write_Timer_Timer(); }));
    UI_CONTROL(ui::Timer, Check_connection_timer,
               .interval(1500).on([this] { Check_connection_timer_Timer(); }));
    // An indicator entry without a command.
    UI_CONTROL(ui::MenuItem, mnu_Error_Code, .caption("ERROR CODE").hidden());
    // The communication panel: tab 0 "Box" (direct link), tab 1 "Card".
    // Files dropped on it open nothing.
    UI_CONTROL(ui::TabControl, SSTab_Communication,
               .at(60, 60, 2400, 5040)
                   .tabs(2, {"Box", "Card"})
                   .on([this] { SSTab_Communication_Click(); })
                   .init([](ui::Control &c) { static_cast<ui::TabControl &>(c).acceptsDrops = false; }));

private:
    SwitchedSet switched_;
    bool startedUp_ = false; // only a window that started up has a shut-down
    // The status entry's caption the stream alert covers.
    QString statusBeforeAlert_;
    logging::LiveRows::Subscription shownRows_, clearedRows_;
    std::unique_ptr<CommPanel> comm_;

public:
    // The transfer log, shown by "View write status" (and by a transfer that aborts); its
    // bottom stays above HELP.
    UI_CONTROL(ui::TextBox, Debug_txt,
               .at(60, 5160, 2400, 4130).multiLine().scrollBars(ui::ScrollBars::Both).locked().hidden());
    // The map pages; tabs keep their index whatever is hidden.
    UI_CONTROL(ui::TabControl, sstab_Main,
               .at(2520, 0, 9295, 9650).tabs(4, {"General", "Ignition", "Fuel", "PWM/Boost/Idle"}).on([this] {
                   sstab_Main_Click();
               }));

private:
    std::unique_ptr<GeneralPage> general_;
    std::unique_ptr<IgnitionPages> ignition_;
    std::unique_ptr<FuelPages> fuel_;
    std::unique_ptr<PwmPages> pwm_;
    std::unique_ptr<CompensationBars> compensation_;
    std::unique_ptr<Map3DViews> maps3d_;
    std::unique_ptr<Tables2D> tables2d_;
    std::unique_ptr<TableTools> tableTools_;
    std::unique_ptr<TableTools3D> tableTools3D_;
    // Over the grids: built after them.
    std::unique_ptr<OperatingPointMarks> operatingPoint_;

public:
    // Follows the log window's bar while a project file is read.
    UI_CONTROL(ui::ProgressBar, ProgressBar1, .at(120, 9720, 11895, 255).hidden());
    // The developer's dump box.
    UI_CONTROL(ui::TextBox, txt_Debugg,
               .at(6360, 2760, 4575, 3615)
                   .multiLine()
                   .scrollBars(ui::ScrollBars::Both)
                   .text("txt_Debugg\r\n")
                   .hidden());
    // "Current log data": the log window's live display draws the shown row here, over
    // the transfer log; hidden until the first shown row.
    UI_CONTROL(
        ui::Frame, Frame_Log_Data,
        .at(10, 5160, 2500, 2535).caption("Current log data").hidden().overlaps().init([](ui::Control &f) {
            static_cast<ui::Frame &>(f).onDblClick = [] {
                ui::windowPort().otherWindow(ui::OtherWindow::Gauges).show();
            };
        }));
    // Name, bar and value of each line; the names lie on their bars, the lines 15 twips
    // into each other.
    UI_ARRAY(ui::Label, kLiveBars, Log_bar_name,
             .in(Frame_Log_Data)
                 .captions({"RPM", "MAP", "Throttle", "AFR", "Air T", "Coolant T", "Ignition", "Fuel",
                            "Fuel trim"})
                 .init(boldLogDataLabel)
                 .each([](ui::Row &row, size_t i) {
                     row.at(240, kLogDataTops[i], i == 1 ? 495 : 855, 255).overlaps();
                 }));
    UI_ARRAY(ui::Shape, kLiveBars, Log_bar,
             .in(Frame_Log_Data)
                 .each([](ui::Row &row, size_t i) {
                     static const QColor fills[] = {{255, 0, 0},   {128, 128, 255}, {255, 255, 128},
                                                    {0, 255, 0},   {192, 192, 255}, {255, 0, 255},
                                                    {255, 128, 0}, {255, 0, 0},     {255, 192, 192}};
                     // The fuel trim's bar grows both ways from the middle.
                     const bool trim = i == kLiveBars - 1;
                     row.at(trim ? 620 : 120, kLogDataTops[i], trim ? 500 : 1000, i == 0 ? 200 : 195)
                         .back(fills[i])
                         .overlaps();
                 })
                 .init([](ui::Control &bar) { static_cast<ui::Shape &>(bar).setFilled(true); }));
    UI_ARRAY(ui::Label, kLiveBars, Log_bar_label,
             .in(Frame_Log_Data)
                 .each([](ui::Row &row, size_t i) {
                     row.at(1200, kLogDataTops[i], 975, 255).caption("log value").overlaps();
                 })
                 .init(boldLogDataLabel));

private:
    static constexpr int kLogDataTops[kLiveBars] = {240, 480, 720, 960, 1200, 1440, 1800, 2040, 2280};
    // Controls the layout keeps at a distance (twips) from the window's bottom edge.
    struct BottomAnchor {
        ui::Control *control;
        int fromBottom;
    };
    std::vector<BottomAnchor> bottomAnchored_;
    std::function<void(ui::Control &)> keepsBottom(int fromBottom) {
        return [this, fromBottom](ui::Control &c) { bottomAnchored_.push_back({&c, fromBottom}); };
    }
    void placeBottomAnchored();
    static void boldLogDataLabel(ui::Control &label) {
        auto &l = static_cast<ui::Label &>(label);
        l.bold = true;
        l.setFontSize(8.25);
    }
};

} // namespace mainwin
