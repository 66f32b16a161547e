#include "mainwin/BoostProgMain.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "mainwin/CommPanel.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/TableCharts.h"
#include "mainwin/TableGrids.h"
#include "mainwin/TableTools.h"
#include "mainwin/TableTools3D.h"
#include "mainwin/Tables2D.h"
#include "mainwin/Tools3DControls.h"
#include "ui/Env.h"
#include "ui/ProjectFilePort.h"

namespace mainwin {
namespace {

// Just below the main tab set, whose bottom is 1000 above the window's.
constexpr int kDeveloperRowFromBottom = 870;

} // namespace

// The parts are built between the shell's controls, in the order they are declared: their
// rows join the table there. Each part is handed the siblings built before it that it uses,
// and the controls of theirs it places its rows on or draws.
BoostProgMain::BoostProgMain()
    : ui::Form("BoostProgMain"),
      MainShell(*this, sstab_Main, SSTab_Communication, Debug_txt, txt_Debugg, switched_),
      developer_(std::make_unique<DeveloperRow>(*this)), menus_(std::make_unique<MainMenus>(*this)),
      fastWriteUndo_(std::make_unique<FastWriteUndo>(*this)),
      comm_(std::make_unique<CommPanel>(*this, *menus_)),
      general_(std::make_unique<GeneralPage>(*this, *menus_)),
      ignition_(std::make_unique<IgnitionPages>(*this)), fuel_(std::make_unique<FuelPages>(*this)),
      pwm_(std::make_unique<PwmPages>(*this)),
      compensation_(std::make_unique<CompensationBars>(*this, ignition_->IG_3rd_MAP_frame,
                                                       ignition_->IG_3rd_Chart, pwm_->PWM1_2nd_frame,
                                                       pwm_->PwmMapChart[0])),
      maps3d_(std::make_unique<Map3DViews>(*this, *comm_, *ignition_, ignition_->SSTab_Ignition, *fuel_,
                                           fuel_->SSTab_Fuel, tools3DControls())),
      tables2d_(std::make_unique<Tables2D>(*this, ignition_->SSTab_Ignition, fuel_->SSTab_Fuel,
                                           fuel_->tblctrl, tableCharts(), *pwm_)),
      tableTools_(std::make_unique<TableTools>(*this, *ignition_, *fuel_, *pwm_, *tables2d_, tableGrids(),
                                               tables2d_->set_table_text, fuel_->tblctrl)),
      tableTools3D_(std::make_unique<TableTools3D>(*this, *comm_, *ignition_, *fuel_, *pwm_, tableGrids(),
                                                   tools3DControls())),
      operatingPoint_(std::make_unique<OperatingPointMarks>(*this, *ignition_, ignition_->SSTab_Ignition,
                                                            *fuel_, fuel_->SSTab_Fuel, *pwm_, pwm_->SSTab_PWM,
                                                            tableGrids(), tools3DControls())),
      liveData_(std::make_unique<LiveDataPanel>(*this, *menus_, *comm_)) {
    buildControls();
    setCaption(QStringLiteral("Orvex"));
    if (core::Installed<image::SettingsSource>::exists()) {
        image::SettingsSource &source = image::settingsSource();
        const auto show = [this](const QString &name) { setCaption(core::state().Title_prefix + name); };
        if (source.name()) show(*source.name());
        sourceNamed_ = source.subscribe(show);
    }
    // Ctrl+Tab from the communication panel or a right-hand tool walks the maps.
    pagesByCtrlTab = &sstab_Main;
    // Opens maximised; this is the normal-state size the controls are laid out for.
    setWindowState(ui::WindowState::Maximized);
    move(285, 540, 12195, 10650);
    // HELP, the hidden developer row below the map pages and the system dump beside HELP
    // keep their distance to the bottom edge, so a larger window neither covers nor cuts them.
    DeveloperRow &d = developer();
    bottomAnchored_.keep(d.Help_cmd[0], 1300);
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &d.UpdateTabs_cmd, &d.InitTabs_cmd, &d.UpdateAll_cmd, &d.Command8, &d.Text3, &d.Command4})
        bottomAnchored_.keep(*c, kDeveloperRowFromBottom);
    bottomAnchored_.keep(d.Command2, 1300);
    bottomAnchored_.place(height());
    // A program or test that installed no notice has no project to follow. The refresh
    // follows the log's views of an opened project, though this window is made first.
    if (core::Installed<project::ProjectNotice>::exists())
        projectOpened_ = project::projectNotice().subscribe(
            project::ProjectNotice::Event::Opened,
            [this] {
                core::ErrorScope es(QString{});
                es.step([this] { Show_Right_Tabs(); });
                es.step([this] { Update_All(); });
            },
            true);
}

CommPanelFace &BoostProgMain::comm() const {
    return *comm_;
}

IgnitionPagesFace &BoostProgMain::ignition() const {
    return *ignition_;
}

PwmPagesFace &BoostProgMain::pwm() const {
    return *pwm_;
}

FuelPagesFace &BoostProgMain::fuel() const {
    return *fuel_;
}

Map3DViewsFace &BoostProgMain::maps3d() const {
    return *maps3d_;
}

Tables2DFace &BoostProgMain::tables2d() const {
    return *tables2d_;
}

TableGrids BoostProgMain::tableGrids() const {
    Tables2D &t = *tables2d_;
    return {t.Ig_2ndMAP_Grid,   t.Fuel_MAP_Grid,       t.Fuel_RPM_Grid,          t.Fuel_Lambda_Grid,
            pwm_->PWM_MAP_Grid, maps3d_->Fuel_3D_Grid, maps3d_->Ignition_3D_Grid};
}

TableCharts BoostProgMain::tableCharts() const {
    return {ignition_->Ig2ndMapChart, fuel_->FuelMapChart, fuel_->FuelRpmChart, fuel_->FuelLambdaChart};
}

Tools3DControls BoostProgMain::tools3DControls() const {
    FuelPages &f = *fuel_;
    return {f.tblctrl_3D,
            f.plus_3D,
            f.minus_3D,
            {&f.steep_Load_3D, &f.steep_Load_3D_B, &f.steep_RPM_3D, &f.steep_RPM_3D_L, &f.flat_Load_3D,
             &f.flat_Load_3D_B, &f.flat_RPM_3D, &f.flat_RPM_3D_L},
            f.Even_Rows_cmd,
            f.Even_Cols_cmd,
            f.scale_table_3D,
            f.set_table_3D,
            f.scale_table_text_3D,
            f.set_table_text_3D,
            f.Update_size_Option};
}

BoostProgMain::~BoostProgMain() = default;

MainShell &mainWindow() {
    return ui::form<BoostProgMain>();
}

void BoostProgMain::reportCall(const QString &operation) const {
    if (entryHook) entryHook(operation);
}

void BoostProgMain::Form_OLEDragDrop(const QStringList &files) {
    // A drop that carries no file (text, say) opens nothing; the reader checks the file.
    if (files.isEmpty()) return;
    ui::projectFilePort().openProjectFile(files.first());
}

} // namespace mainwin
