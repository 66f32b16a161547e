#pragma once
// The compensation bars of the main window: the PWM1 compensation (bytes 92..95,
// beside its chart on "PWM1 comp.") and the second ignition compensation (bytes 96..99,
// above its chart): a low and a high load level and the compensation at each. Every
// array's index is the image byte. A bar's handler stores the move, shows its text and
// redraws both charts.
#include "mainwin/MainScroll.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace ui {
class Chart;
}

namespace mainwin {

class MainShell;

class CompensationBars : public ui::FormPart {
    ui::Chart &ignitionChart_;
    ui::Chart &pwmChart_;
    ui::Frame &pwmFrame_;
    ui::Frame &ignitionFrame_;
    // `part`: 0 caption, 1 bar, 2 value text, 3 unit of bar `i` (byte 92 + i).
    void placeCompensation(ui::Row &r, size_t i, int part);

public:
    // The ignition and the PWM pages lend the frame that holds each compensation's bars and
    // the chart it draws.
    CompensationBars(MainShell &main, ui::Frame &ignitionFrame, ui::Chart &ignitionChart, ui::Frame &pwmFrame,
                     ui::Chart &pwmChart);

    void scroll_Change(int index);
    void Update_2nd_PWM_Chart();
    void Update_3rd_IG_Chart();

    UI_ARRAY(ui::Label, 8, scroll_label, .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 0); }));
    UI_ARRAY(MainScroll, 8, scroll, .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 1); }));
    UI_ARRAY(ui::TextBox, 8, scroll_text,
             .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 2); }));
    UI_ARRAY(ui::Label, 8, scroll_unit_label,
             .each([this](ui::Row &r, size_t i) { placeCompensation(r, i, 3); }));
};

} // namespace mainwin
