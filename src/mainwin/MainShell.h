#pragma once
// The main window as its parts reach it: the window, the siblings built after a part, the
// shell's controls they write and the steps of the window as a whole. Each part is handed it
// when built, with the siblings built before it; the window (BoostProgMain.h) implements it,
// so a part includes neither the shell's header nor the other parts'.
#include "mainwin/MainPartTypes.h"

namespace ui {
class Form;
class TabControl;
class TextBox;
} // namespace ui

namespace mainwin {

class SwitchedSet;

class MainShell {
public:
    MainShell(MainShell &) = delete;
    MainShell &operator=(MainShell &) = delete;

    ui::Form &form() const { return form_; }

    // Siblings built after some of the parts that call them.
    virtual MainMenus &menus() const = 0;
    virtual FastWriteUndo &fastWriteUndo() const = 0;
    virtual CommPanelFace &comm() const = 0;
    virtual PwmPagesFace &pwm() const = 0;
    virtual CompensationBars &compensation() const = 0;
    virtual Map3DViewsFace &maps3d() const = 0;
    virtual Tables2DFace &tables2d() const = 0;

    // Transfer and tool buttons on and off around long operations; the tool panels beside
    // the visible map; the re-layout and the full refresh.
    virtual void Handle_button_enable(bool state) = 0;
    virtual void Show_Right_Tabs() = 0;
    virtual void Init_Tabs() = 0;
    virtual void Update_Tabs() = 0;
    virtual void Update_All() = 0;

    // The shell's controls parts write: the map tab sets, the communication tab set, the
    // transfer log and the developer's dump box; the controls switched as one.
    ui::TabControl &mapTabs() const { return mapTabs_; }
    ui::TabControl &commTabs() const { return commTabs_; }
    ui::TextBox &transferLog() const { return transferLog_; }
    ui::TextBox &debugBox() const { return debugBox_; }
    SwitchedSet &switched() const { return switched_; }

protected:
    MainShell(ui::Form &form, ui::TabControl &mapTabs, ui::TabControl &commTabs, ui::TextBox &transferLog,
              ui::TextBox &debugBox, SwitchedSet &switched)
        : form_(form), mapTabs_(mapTabs), commTabs_(commTabs), transferLog_(transferLog), debugBox_(debugBox),
          switched_(switched) {}
    ~MainShell() = default;

private:
    ui::Form &form_;
    ui::TabControl &mapTabs_;
    ui::TabControl &commTabs_;
    ui::TextBox &transferLog_;
    ui::TextBox &debugBox_;
    SwitchedSet &switched_;
};

// The program's main window, built on first use as ui::form builds it: for the windows
// beside it in this folder (the 3-D graph, the verify window, the transfer view).
MainShell &mainWindow();

} // namespace mainwin
