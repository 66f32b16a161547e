#pragma once
// The PWM pages of the main window, on its tab set `SSTab_PWM`: map 1 (0), its
// compensation (1) and maps 2 to 4.
#include "ui/Chart.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class BoostProgMain;

class PwmPages : public ui::FormPart {
    BoostProgMain &main_;
    ui::TabControl &mainTabs_;

public:
    explicit PwmPages(BoostProgMain &main);
    // Shows the chart and label of the chosen tab.
    void SSTab_PWM_Click();

    // Steps of the build, the re-layout and the full refresh that this page's views
    // will take; until they are built they only report their call to the shell's
    // `entryHook`.
    void Init_PWM_Maps();
    void Update_PWM_Maps();
    void Update_PWM2_fuel_corr();
    void Update_PWM_controls();
    void Get_pwm_map_maxmin();
    void Get_pwm_rpm_maxmin();

    // The page's tab set, on its page of `sstab_Main`.
    UI_CONTROL(ui::TabControl, SSTab_PWM,
               .in(mainTabs_, 3)
                   .at(0, 0, 9205, 9170)
                   .tabs(5, {"PWM 1", "PWM1 comp.", "PWM 2", "PWM 3", "PWM4"})
                   .on([this] { SSTab_PWM_Click(); }));
    // Map 1 on "PWM 1", its compensation (0) on "PWM1 comp.".
    UI_ARRAY(ui::Chart, 5, PwmMapChart,
             .inEach({{&SSTab_PWM, 1}, {&SSTab_PWM, 0}, {&SSTab_PWM, 2}, {&SSTab_PWM, 3}, {&SSTab_PWM, 4}})
                 .at(3480, 1080, 5575, 7570));
    // Holds the bars of the PWM1 compensation (CompensationBars).
    UI_CONTROL(ui::Frame, PWM1_2nd_frame,
               .in(SSTab_PWM, 1).at(120, 1080, 3240, 2400).caption("PWM1 compensation"));
};

} // namespace mainwin
