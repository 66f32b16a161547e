/*
 * Passes each call on to the one main window form. The object has no data of its own: every
 * accessor goes through shell(), which asks ui::form for the window again, so copies are
 * interchangeable and none keeps a pointer to it. The references handed out belong to the window,
 * not to this object.
 */
#include "mainwin/MainWindowParts.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace mainwin {

// Const here covers only this empty object; the window it returns can be changed.
BoostProgMain &MainWindowParts::shell() const {
    return ui::form<BoostProgMain>();
}

// The form call is made for its effect of building the window, and its result is dropped. A
// default-constructed object reaches the same window.
MainWindowParts MainWindowParts::built() {
    ui::form<BoostProgMain>();
    return {};
}

// The conversion to the base class needs the full definition of BoostProgMain, which the header
// only declares.
ui::Form &MainWindowParts::form() const {
    return shell();
}
DeveloperRow &MainWindowParts::developer() const {
    return shell().developer();
}
MainMenus &MainWindowParts::menus() const {
    return shell().menus();
}
CommPanel &MainWindowParts::comm() const {
    return shell().commPanel();
}
GeneralPage &MainWindowParts::general() const {
    return shell().general();
}
IgnitionPages &MainWindowParts::ignition() const {
    return shell().ignitionPages();
}
PwmPages &MainWindowParts::pwm() const {
    return shell().pwmPages();
}
CompensationBars &MainWindowParts::compensation() const {
    return shell().compensation();
}
FuelPages &MainWindowParts::fuel() const {
    return shell().fuelPages();
}
Map3DViews &MainWindowParts::maps3d() const {
    return shell().maps3dPart();
}
Tables2D &MainWindowParts::tables2d() const {
    return shell().tables2dPart();
}
TableTools &MainWindowParts::tableTools() const {
    return shell().tableTools();
}
TableTools3D &MainWindowParts::tableTools3D() const {
    return shell().tableTools3D();
}
OperatingPointMarks &MainWindowParts::operatingPoint() const {
    return shell().operatingPoint();
}
LiveDataPanel &MainWindowParts::liveData() const {
    return shell().liveData();
}
FastWriteUndo &MainWindowParts::fastWriteUndo() const {
    return shell().fastWriteUndo();
}
// This is the log that transfers write to; the similarly named txt_Debugg is a separate box,
// returned by debugBox().
ui::TextBox &MainWindowParts::transferLog() const {
    return shell().Debug_txt;
}
ui::TabControl &MainWindowParts::mapTabs() const {
    return shell().sstab_Main;
}
ui::TabControl &MainWindowParts::commTabs() const {
    return shell().SSTab_Communication;
}
ui::Timer &MainWindowParts::connectionTimer() const {
    return shell().Check_connection_timer;
}
ui::TextBox &MainWindowParts::debugBox() const {
    return shell().txt_Debugg;
}
ui::ProgressBar &MainWindowParts::progressBar() const {
    return shell().ProgressBar1;
}
SwitchedSet &MainWindowParts::switched() const {
    return shell().switched();
}
// The hook is moved into the window and replaces the one set before. It outlives this object, so
// whatever it captures must stay valid until the hook is replaced or the window is gone.
void MainWindowParts::setEntryHook(std::function<void(const QString &operation)> hook) const {
    shell().entryHook = std::move(hook);
}
void MainWindowParts::reportCall(const QString &operation) const {
    shell().reportCall(operation);
}
void MainWindowParts::Handle_button_enable(bool state) const {
    shell().Handle_button_enable(state);
}
// This and the refresh calls below are single forwards that enforce no order among themselves; the
// sequence is up to the caller.
void MainWindowParts::Show_Right_Tabs() const {
    shell().Show_Right_Tabs();
}
void MainWindowParts::Init_Tabs() const {
    shell().Init_Tabs();
}
void MainWindowParts::Update_Tabs() const {
    shell().Update_Tabs();
}
void MainWindowParts::Update_All() const {
    shell().Update_All();
}
void MainWindowParts::Update_Temp_Polarity() const {
    shell().Update_Temp_Polarity();
}

} // namespace mainwin
