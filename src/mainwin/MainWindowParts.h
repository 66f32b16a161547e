#pragma once
// The program's main window, its parts, controls and refresh steps, for the composition root,
// tests and benches, reached without the shell's header so a change to the shell does not
// rebuild them. The window is built on first use as `ui::form` builds it. The parts
// themselves reach the shell through MainShell, handed to them when built.
#include <QString>
#include <functional>

#include "mainwin/MainPartTypes.h"

namespace ui {
class Form;
class ProgressBar;
class TabControl;
class TextBox;
class Timer;
} // namespace ui

namespace mainwin {

class SwitchedSet;

class MainWindowParts {
public:
    // The window built now, for fixtures that build it before the windows they test.
    static MainWindowParts built();
    ui::Form &form() const;
    DeveloperRow &developer() const;
    MainMenus &menus() const;
    CommPanel &comm() const;
    GeneralPage &general() const;
    IgnitionPages &ignition() const;
    PwmPages &pwm() const;
    CompensationBars &compensation() const;
    FuelPages &fuel() const;
    Map3DViews &maps3d() const;
    Tables2D &tables2d() const;
    TableTools &tableTools() const;
    TableTools3D &tableTools3D() const;
    OperatingPointMarks &operatingPoint() const;
    LiveDataPanel &liveData() const;
    FastWriteUndo &fastWriteUndo() const;
    ui::TextBox &transferLog() const;
    ui::TabControl &mapTabs() const;
    ui::TabControl &commTabs() const;
    ui::Timer &connectionTimer() const;
    ui::TextBox &debugBox() const;
    ui::ProgressBar &progressBar() const;
    SwitchedSet &switched() const;
    void setEntryHook(std::function<void(const QString &operation)> hook) const;
    void reportCall(const QString &operation) const;
    void Handle_button_enable(bool state) const;
    void Show_Right_Tabs() const;
    void Init_Tabs() const;
    void Update_Tabs() const;
    void Update_All() const;
    void Update_Temp_Polarity() const;

private:
    BoostProgMain &shell() const;
};

} // namespace mainwin
