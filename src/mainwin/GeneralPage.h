#pragma once
// The "General" page of the main window (tab 0 of `sstab_Main`).
#include "ui/CheckBox.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class MainShell;
class MainMenus;

class GeneralPage : public ui::FormPart {
    MainMenus &menus_;
    ui::TabControl &mainTabs_;

public:
    GeneralPage(MainShell &main, MainMenus &menus);

    // The window buttons (a window not built yet keeps its button off).
    void Start_Logg_cmd_Click(int index);
    // The two hidden "Autostart" boxes store exclusive INI choices that nothing applies.
    void Auto_Start_option_Click(int index);
    void Command11_Click();

    // The "General" tab: program texts and the model preset's name on a white
    // background, the logo, and the panel of the window buttons.
    UI_CONTROL(ui::Shape, White_background,
               .in(mainTabs_, 0).at(15, 15, 9190, 9170).back(Qt::white).overlaps());
    UI_CONTROL(ui::Picture, CompLogo, .in(mainTabs_, 0).at(240, 240, 3000, 1200));
    UI_CONTROL(ui::Picture, CompLogo2, .in(mainTabs_, 0).at(240, 240, 3000, 1200).hidden());
    UI_CONTROL(ui::Label, Label5, .in(mainTabs_, 0).at(240, 1800, 6000, 375).caption("General"));
    UI_CONTROL(ui::Label, Label_Comments, .in(mainTabs_, 0).at(240, 2400, 6000, 600));
    UI_CONTROL(ui::Label, Version_label, .in(mainTabs_, 0).at(240, 8885, 5175, 255));
    // The card-reader console (a developer's shortcut).
    UI_CONTROL(ui::CommandButton, Command11,
               .in(mainTabs_, 0).at(240, 3240, 2400, 375).caption("Kalder Control").hidden().on([this] {
                   Command11_Click();
               }));
    UI_CONTROL(ui::Frame, Start_Logg_cmd_frame, .in(mainTabs_, 0).at(6550, 60, 2655, 9090));
    UI_ARRAY(ui::CommandButton, 7, Start_Logg_cmd,
             .in(Start_Logg_cmd_frame)
                 .down(120, 240, 2415, 1095, 120)
                 .captions({"LOGGING VIEW (F8)", "LOGGING GAUGE VIEW (Sh+F8)", "HIGH SPEED LOGGING (Ct+F8)",
                            "TUNING SETTINGS (F2)", "SENSOR SETTINGS (F4)", "CAR SETTINGS (Sh+F4)",
                            "SENSOR EDITOR (F5)"})
                 .onIndex([this](int i) { Start_Logg_cmd_Click(i); }));
    UI_ARRAY(ui::CheckBox, 2, Auto_Start_option,
             .in(Start_Logg_cmd_frame)
                 .across(120, 8700, 1155, 255, 105)
                 .captions({"Autostart", "Autostart"})
                 .hidden()
                 .onIndex([this](int i) { Auto_Start_option_Click(i); }));
};

} // namespace mainwin
