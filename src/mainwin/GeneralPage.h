#pragma once
// The "General" page of the main window (tab 0 of `sstab_Main`).
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class BoostProgMain;

class GeneralPage : public ui::FormPart {
    ui::TabControl &mainTabs_;

public:
    explicit GeneralPage(BoostProgMain &main);

    // The "General" tab: program texts and the model preset's name on a white
    // background, the logo, and the panel of the window buttons.
    UI_CONTROL(ui::Shape, White_background,
               .in(mainTabs_, 0).at(15, 15, 9190, 9170).back(Qt::white).overlaps());
    UI_CONTROL(ui::Picture, CompLogo, .in(mainTabs_, 0).at(240, 240, 3000, 1200));
    UI_CONTROL(ui::Picture, CompLogo2, .in(mainTabs_, 0).at(240, 240, 3000, 1200).hidden());
    UI_CONTROL(ui::Label, Label5, .in(mainTabs_, 0).at(240, 1800, 6000, 375).caption("General"));
    UI_CONTROL(ui::Label, Label_Comments, .in(mainTabs_, 0).at(240, 2400, 6000, 600));
    UI_CONTROL(ui::Label, Version_label, .in(mainTabs_, 0).at(240, 8885, 5175, 255));
    UI_CONTROL(ui::Frame, Start_Logg_cmd_frame, .in(mainTabs_, 0).at(6550, 60, 2655, 9090));
};

} // namespace mainwin
