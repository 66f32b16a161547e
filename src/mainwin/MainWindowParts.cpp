#include "mainwin/MainWindowParts.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace mainwin {

namespace {
BoostProgMain &builtMainWindow() {
    return ui::form<BoostProgMain>();
}
} // namespace

MainWindowParts MainWindowParts::built() {
    builtMainWindow();
    return {};
}

ui::Form &MainWindowParts::form() const {
    return builtMainWindow();
}
DeveloperRow &MainWindowParts::developer() const {
    return builtMainWindow().developer();
}
MainMenus &MainWindowParts::menus() const {
    return builtMainWindow().menus();
}
CommPanelFace &MainWindowParts::comm() const {
    return builtMainWindow().comm();
}
GeneralPage &MainWindowParts::general() const {
    return builtMainWindow().general();
}
IgnitionPages &MainWindowParts::ignition() const {
    return builtMainWindow().ignition();
}
PwmPages &MainWindowParts::pwm() const {
    return builtMainWindow().pwm();
}
CompensationBars &MainWindowParts::compensation() const {
    return builtMainWindow().compensation();
}
FuelPages &MainWindowParts::fuel() const {
    return builtMainWindow().fuel();
}
Map3DViews &MainWindowParts::maps3d() const {
    return builtMainWindow().maps3d();
}
Tables2D &MainWindowParts::tables2d() const {
    return builtMainWindow().tables2d();
}
TableTools &MainWindowParts::tableTools() const {
    return builtMainWindow().tableTools();
}
TableTools3D &MainWindowParts::tableTools3D() const {
    return builtMainWindow().tableTools3D();
}
OperatingPointMarks &MainWindowParts::operatingPoint() const {
    return builtMainWindow().operatingPoint();
}
LiveDataPanel &MainWindowParts::liveData() const {
    return builtMainWindow().liveData();
}
FastWriteUndo &MainWindowParts::fastWriteUndo() const {
    return builtMainWindow().fastWriteUndo();
}
ui::TextBox &MainWindowParts::transferLog() const {
    return builtMainWindow().Debug_txt;
}
ui::TabControl &MainWindowParts::mapTabs() const {
    return builtMainWindow().sstab_Main;
}
ui::TabControl &MainWindowParts::commTabs() const {
    return builtMainWindow().SSTab_Communication;
}
ui::TextBox &MainWindowParts::debugBox() const {
    return builtMainWindow().txt_Debugg;
}
ui::ProgressBar &MainWindowParts::progressBar() const {
    return builtMainWindow().ProgressBar1;
}
void MainWindowParts::setEntryHook(std::function<void(const QString &operation)> hook) const {
    builtMainWindow().entryHook = std::move(hook);
}
void MainWindowParts::reportCall(const QString &operation) const {
    builtMainWindow().reportCall(operation);
}
void MainWindowParts::Handle_button_enable(bool state) const {
    builtMainWindow().Handle_button_enable(state);
}
void MainWindowParts::Show_Right_Tabs() const {
    builtMainWindow().Show_Right_Tabs();
}
void MainWindowParts::Init_Tabs() const {
    builtMainWindow().Init_Tabs();
}
void MainWindowParts::Update_Tabs() const {
    builtMainWindow().Update_Tabs();
}
void MainWindowParts::Update_All() const {
    builtMainWindow().Update_All();
}
void MainWindowParts::Update_Temp_Polarity() const {
    builtMainWindow().Update_Temp_Polarity();
}

} // namespace mainwin
