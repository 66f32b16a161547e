#pragma once
// The main window: a shell of menus, status entries, the connection poll, the
// communication panel's frame, the map tab sets, the transfer log, the progress bar and
// the debug box around the page parts that hold the rest. Its load is the program's start-up.
#include <functional>
#include <memory>

#include "mainwin/SwitchedSet.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/ProgressBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {
class CommPanel;
class GeneralPage;
class IgnitionPages;
class PwmPages;
class CompensationBars;
class FuelPages;
class Tables2D;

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
    Tables2D &tables2d() const { return *tables2d_; }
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
    // sensor choice, the tuning window's asks (offline the fast write keeps the marks),
    // the auto-setup guide's fuel figures and fuel-mode label.
    void Update_ADG_checks();
    void Update_Option_buttons();
    void Update_Digital_and_engine();
    void Update_Crank_view();
    void Update_3D_map_window();
    void Update_Temp_Polarity();
    void Init_Axis_Grids();
    void Show_Log_Row_Def();
    void Show_Log_Settings_tab();
    void Select_Log_Sensor(int row, int sensor);
    void Write_Fast_while_logging();
    void Update_Digital_chart();
    void save_to_undolist();
    void Set_Crank_view(int angle);
    void Update_Fuel_hp_label();
    void Set_Guide_fuel_label(const QString &text);

    // The controls (twips), the parts between them in table order. The menu bar takes
    // the menus in this order, then the status entries. Hidden developer buttons first.
    UI_CONTROL(ui::CommandButton, UpdateTabs_cmd,
               .at(120, 10200, 1200, 375).caption("Update Tabs").hidden().on([this] {
                   UpdateTabs_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, InitTabs_cmd,
               .at(1440, 10200, 1200, 375).caption("InitTab").hidden().on([this] { InitTabs_cmd_Click(); }));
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

private:
    SwitchedSet switched_;
    bool startedUp_ = false; // only a window that started up has a shut-down
    std::unique_ptr<CommPanel> comm_;

public:
    // The transfer log.
    UI_CONTROL(ui::TextBox, Debug_txt, .at(60, 5160, 2400, 4490).multiLine());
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
    std::unique_ptr<Tables2D> tables2d_;

public:
    // Follows the log window's bar while a project file is read.
    UI_CONTROL(ui::ProgressBar, ProgressBar1, .at(120, 9720, 11895, 255).hidden());
    // The developer's dump box.
    UI_CONTROL(ui::TextBox, txt_Debugg, .at(6360, 2760, 4575, 3615).hidden());
};

} // namespace mainwin
