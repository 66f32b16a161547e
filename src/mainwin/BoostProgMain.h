#pragma once
// The main window: a shell of menus, status entries, the connection poll, the
// communication panel's frame, the map tab sets, the transfer log, the progress bar and
// the debug box around the page parts that hold the rest. Its load is the program's start-up.
#include <functional>
#include <memory>

#include "image/SettingsSource.h"
#include "mainwin/BottomAnchors.h"
#include "mainwin/MainPartTypes.h"
#include "mainwin/MainShell.h"
#include "mainwin/SwitchedSet.h"
#include "project/ProjectNotice.h"
#include "ui/Form.h"
#include "ui/ProgressBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {

struct TableCharts;
struct TableGrids;
struct Tools3DControls;

class BoostProgMain : public ui::Form, public MainShell {
public:
    BoostProgMain();
    ~BoostProgMain() override;
    DeveloperRow &developer() const { return *developer_; }
    MainMenus &menus() const override { return *menus_; }
    CommPanelFace &comm() const override;
    // The communication panel with its controls, for tests.
    CommPanel &commPanel() const { return *comm_; }
    GeneralPage &general() const { return *general_; }
    IgnitionPagesFace &ignition() const;
    // The parts with their controls, for the shell's own files.
    IgnitionPages &ignitionPages() const { return *ignition_; }
    PwmPages &pwmPages() const { return *pwm_; }
    Tables2D &tables2dPart() const { return *tables2d_; }
    Map3DViews &maps3dPart() const { return *maps3d_; }
    FuelPages &fuelPages() const { return *fuel_; }
    PwmPagesFace &pwm() const override;
    CompensationBars &compensation() const override { return *compensation_; }
    FuelPagesFace &fuel() const;
    Map3DViewsFace &maps3d() const override;
    Tables2DFace &tables2d() const override;
    TableTools &tableTools() const { return *tableTools_; }
    TableTools3D &tableTools3D() const { return *tableTools3D_; }
    OperatingPointMarks &operatingPoint() const { return *operatingPoint_; }
    LiveDataPanel &liveData() const { return *liveData_; }
    FastWriteUndo &fastWriteUndo() const override { return *fastWriteUndo_; }
    // Start-up (run by the program, see loadsOnFirstUse), shut-down, geometry, layout.
    void Form_Load() override;
    bool loadsOnFirstUse() const override { return false; }
    void Form_Activate() override;
    // Closing asks first when the settings hold changes neither written to the box nor
    // saved (keepUnkeptChanges).
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    // Once per exit, and only when the settings hold changes neither written nor saved:
    // save them to a file, leave them, or stay (false: the program keeps running).
    bool keepUnkeptChanges();
    void Set_Custom(int16_t customer);
    void EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy); // arguments unused
    bool KeyPreview = false; // the window takes keys before its controls (hotkeys)
    bool previewsKeys() const override { return KeyPreview; }
    void Get_Default_Window_Size();
    void Save_Display_Window_Size();
    void Form_Resize() override;
    // Transfer and tool buttons on and off around long operations; tabs; menu commands.
    void Handle_button_enable(bool state) override;
    void sstab_Main_Click();
    void SSTab_Communication_Click();
    void Check_connection_timer_Timer();
    // A project file dropped on the window or a map tab set: the first one opens.
    bool acceptsDroppedFiles() const override { return true; }
    void Form_OLEDragDrop(const QStringList &files) override;
    // The build, the re-layout and the full refresh call the parts in fixed orders.
    void Init_Tabs() override;
    void Update_Tabs() override;
    void Update_All() override;
    void Show_Right_Tabs() override;
    // Operations of views not built yet report their call here, the parts' too.
    std::function<void(const QString &operation)> entryHook;
    void reportCall(const QString &operation) const;
    // The temperature sensors' polarity from their slots (the build, the tuning window).
    void Update_Temp_Polarity();
    // Hotkeys (Hotkeys.cpp): Ctrl+D, space, A/Z and S/X act on a press that follows
    // another press with no release in the window between them, so once per repeat of a
    // held key and never on a tap; a repeat that comes while a transfer or the previous
    // hotkey action still runs (their waits pump events) is dropped.
    void Form_KeyPress(int keyAscii) override;
    void Form_KeyUp(int keyCode, int shift) override;
    bool Key_held = false;
    bool Hotkey_busy = false;

    // The controls (twips), the parts between them in table order.
private:
    std::unique_ptr<DeveloperRow> developer_; // first in the table
    std::unique_ptr<MainMenus> menus_;        // the menu bar, then its status entries
    std::unique_ptr<FastWriteUndo> fastWriteUndo_;

public:
    UI_CONTROL(ui::Timer, Check_connection_timer,
               .interval(1500).on([this] { Check_connection_timer_Timer(); }));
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
    bool exitAnswered_ = false;
    std::unique_ptr<CommPanel> comm_;

public:
    // The transfer log, shown by "View write status" (and by a transfer that aborts); its
    // bottom stays above HELP. Its lines wrap: a stamped verdict is read whole.
    UI_CONTROL(ui::TextBox, Debug_txt,
               .at(60, 5160, 2400, 4130).multiLine().scrollBars(ui::ScrollBars::Vertical).locked().hidden());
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
    // The charts of the 2-D tables, the grids of the tables and maps and the 3-D table tools,
    // handed to the parts that draw, mark, edit or run them.
    TableCharts tableCharts() const;
    TableGrids tableGrids() const;
    Tools3DControls tools3DControls() const;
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
                   .locked()
                   .hidden());

private:
    std::unique_ptr<LiveDataPanel> liveData_; // above the transfer log
    BottomAnchors bottomAnchored_;
    // An opened project shown for as long as this window exists, after the parts are built.
    project::ProjectNotice::Subscription projectOpened_;
    // The caption names where the settings are, whichever command named it.
    image::SettingsSource::Subscription sourceNamed_;
};

} // namespace mainwin
