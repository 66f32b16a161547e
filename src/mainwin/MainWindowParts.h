#pragma once
// The built main window reached without the shell's header: for code outside the window
// (tests, benches) that needs a part or one of the window's refresh steps, so a change to
// the shell does not rebuild it. The window is built on first use, as `ui::form` builds it.
#include <QString>
#include <functional>

#include "mainwin/MainPartTypes.h"

namespace ui {
class Form;
class ProgressBar;
class TabControl;
class TextBox;
} // namespace ui

namespace mainwin {

class MainWindowParts {
public:
    // The window built now, for fixtures that build it before the windows they test.
    static MainWindowParts built();
    ui::Form &form() const;
    DeveloperRow &developer() const;
    MainMenus &menus() const;
    CommPanelFace &comm() const;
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
    ui::TextBox &debugBox() const;
    ui::ProgressBar &progressBar() const;
    void setEntryHook(std::function<void(const QString &operation)> hook) const;
    void reportCall(const QString &operation) const;
    void Handle_button_enable(bool state) const;
    void Show_Right_Tabs() const;
    void Init_Tabs() const;
    void Update_Tabs() const;
    void Update_All() const;
    void Update_Temp_Polarity() const;
};

} // namespace mainwin
