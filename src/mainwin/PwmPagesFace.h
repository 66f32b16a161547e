#pragma once
// The PWM pages as the files outside them see them: the tab set, the grids, labels and
// charts they fill and the steps of the build and the full refresh. The pages' layout and
// wiring are in PwmPages.h, which only the pages' own files and the shell's constructor
// include, so a change there rebuilds neither the other parts nor the tests.
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Grid.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"

namespace mainwin {

class PwmPagesFace {
public:
    PwmPagesFace(const PwmPagesFace &) = delete;
    PwmPagesFace &operator=(const PwmPagesFace &) = delete;

    // The maps' build (every map over the sensor's voltage) and re-layout (each map over
    // its load: RPM or a sensor), and the full refresh's PWM steps: the tuning window's
    // PWM2 fuel-correction table, then its PWM controls, the compensation bars 92..95
    // and the maps' values with the first tab's caption.
    virtual void Init_PWM_Maps() = 0;
    virtual void Update_PWM_Maps() = 0;
    virtual void Update_PWM2_fuel_corr() = 0;
    virtual void Update_PWM_controls() = 0;

    // The controls other files read or press, built here and declared by their rows in PwmPages.h.
    ui::TabControl SSTab_PWM;
    ui::Frame PWM1_2nd_frame;
    ui::Label PWM_boost_sensor_label;
    ui::ControlArray<ui::Chart, 5> PwmMapChart;
    ui::ControlArray<ui::Grid, 4> PWM_MAP_Grid;
    ui::ControlArray<ui::Label, 5> PWM_load_sensor_label;

protected:
    PwmPagesFace() = default;
    ~PwmPagesFace() = default;
};

} // namespace mainwin
