#pragma once
// The PWM pages of the main window, on its tab set `SSTab_PWM`: map 1 (0), its
// compensation (1) and maps 2 to 4.
#include "mainwin/ChartPlace.h"
#include "mainwin/PwmPagesFace.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Grid.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class MainShell;

class PwmPages : public ui::FormPart, public PwmPagesFace {
    MainShell &main_;
    ui::TabControl &mainTabs_;

public:
    explicit PwmPages(MainShell &main);
    // Shows the chart and label of the chosen tab.
    void SSTab_PWM_Click();

    void Init_PWM_Maps() override;
    void Update_PWM_Maps() override;
    void Update_PWM2_fuel_corr() override;
    void Update_PWM_controls() override;
    image::PwmTable shownMap1() const override;
    QString map1Unit() const override;

    // The page's tab set, on its page of `sstab_Main`.
    UI_CONTROL(ui::TabControl, SSTab_PWM,
               .in(mainTabs_, 3)
                   .at(0, 0, 9205, 9170)
                   .tabs(5, {"PWM 1", "PWM1 comp.", "PWM 2", "PWM 3", "PWM4"})
                   .on([this] { SSTab_PWM_Click(); }));
    // Map 1 on "PWM 1", its compensation (0) on "PWM1 comp.".
    UI_ARRAY(ui::Chart, 5, PwmMapChart,
             .inEach({{&SSTab_PWM, 1}, {&SSTab_PWM, 0}, {&SSTab_PWM, 2}, {&SSTab_PWM, 3}, {&SSTab_PWM, 4}})
                 .places({{3480, 1080, 5575, 7570},
                          kChartBelowTools,
                          kChartBelowTools,
                          kChartBelowTools,
                          kChartBelowTools}));
    // Holds the bars of the PWM1 compensation (CompensationBars).
    UI_CONTROL(ui::Frame, PWM1_2nd_frame,
               .in(SSTab_PWM, 1).at(120, 1080, 3240, 2400).caption("PWM1 compensation"));
    // Maps 1..4, typed as duties (or boost targets for map 1 under closed-loop control).
    UI_ARRAY(ui::Grid, 4, PWM_MAP_Grid,
             .firstIndex(1)
                 .inEach({{&SSTab_PWM, 0}, {&SSTab_PWM, 2}, {&SSTab_PWM, 3}, {&SSTab_PWM, 4}})
                 .at(120, 120, 1750, 5400)
                 .cells(1, 3)
                 .init([](ui::Control &c) { static_cast<ui::Grid &>(c).setFixedCols(2); }));
    // Load-sensor captions under the maps (0: the compensation's, under its bars) and
    // the closed-loop boost sensor's under map 1.
    UI_ARRAY(ui::Label, 5, PWM_load_sensor_label,
             .inEach({{&SSTab_PWM, 1}, {&SSTab_PWM, 0}, {&SSTab_PWM, 2}, {&SSTab_PWM, 3}, {&SSTab_PWM, 4}})
                 .places({{120, 3600, 3240, 450},
                          {120, 5640, 3240, 450},
                          {120, 5640, 3240, 450},
                          {120, 5640, 3240, 450},
                          {120, 5640, 3240, 450}}));
    UI_CONTROL(ui::Label, PWM_boost_sensor_label, .in(SSTab_PWM, 0).at(120, 6150, 3240, 450).hidden());

private:
    void editGrids();
    // Map k laid out over RPM (true) or over its sensor.
    bool overRpm(int k) const;
    void layOut(int k);
    // The value column and chart points of map k from the image; the refresh also
    // keeps the shown values of maps 2..4.
    void showValues(int k, bool refresh);
};

} // namespace mainwin
