#pragma once
// The main window's HELP button and the hidden developer row beside it: the re-layout,
// build and full-refresh buttons, the image fill, the system dump and the shortcuts.
// A developer command logs its failure under its own label and never takes the program
// down with it.
#include "mainwin/MainPartTypes.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace mainwin {

class DeveloperRow : public ui::FormPart {
    MainShell &main_;

public:
    explicit DeveloperRow(MainShell &main);

    // HELP shows the help text of the visible map page.
    void Help_cmd_Click(int index);
    void UpdateTabs_cmd_Click();
    void InitTabs_cmd_Click();
    void UpdateAll_cmd_Click();
    void Command2_Click();
    void Command8_Click();
    void Command4_Click();

    UI_CONTROL(ui::CommandButton, UpdateTabs_cmd,
               .at(120, 10200, 1200, 375).caption("Update Tabs").hidden().on([this] {
                   UpdateTabs_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, InitTabs_cmd,
               .at(1440, 10200, 1200, 375).caption("InitTab").hidden().on([this] { InitTabs_cmd_Click(); }));
    UI_CONTROL(ui::CommandButton, UpdateAll_cmd,
               .at(2760, 10200, 1200, 375).caption("Update All").hidden().on([this] {
                   UpdateAll_cmd_Click();
               }));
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
    // Keeps its distance to the window's bottom edge (the shell's layout moves it).
    UI_ARRAY(ui::CommandButton, 1, Help_cmd,
             .at(100, 9350, 855, 375).caption("HELP").onIndex([this](int i) { Help_cmd_Click(i); }));
};

} // namespace mainwin
