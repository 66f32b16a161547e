// The main window's controls on which the log window places the operating point.
#include "app/WindowLinks.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {
namespace {

// Collects the addresses of bars 0 to 3. They point into the window's own controls, so they must
// not be used after that window is gone.
template <class Bars> std::array<ui::Shape *, 4> barsOf(Bars &bars) {
    return {&bars[0], &bars[1], &bars[2], &bars[3]};
}

} // namespace

// Gathers the controls afresh at each call, loading the main window if needed. The block size and
// the list entries are copies of the moment, so a caller that wants the current choice has to ask
// again.
ui::OperatingPointControls WindowLinks::operatingPointControls() {
    mainwin::BoostProgMain &w = ui::form<mainwin::BoostProgMain>();
    mainwin::OperatingPointMarks &m = w.operatingPoint();
    mainwin::FuelPages &fuel = w.fuel();
    mainwin::Tables2D &tables = w.tables2d();
    mainwin::PwmPages &pwm = w.pwm();
    // The first option that is set wins: option 1 gives 1, option 2 gives 2, and anything else,
    // even no option set, gives 3.
    const int blockSize = fuel.Update_size_Option.byIndex(1).value()   ? 1
                          : fuel.Update_size_Option.byIndex(2).value() ? 2
                                                                       : 3;
    // The initialisers go by position, so their order must match the struct's fields. Of the plus
    // and minus buttons, index 1 goes with the ignition grid and index 2 with the fuel grid, while
    // plus button 0 is handed over alone. The load entries start at -1, meaning nothing chosen.
    ui::OperatingPointControls c{{w.maps3d().Ignition_3D_Grid, m.Curser_IGN, barsOf(m.IGN_Curser_frame),
                                  fuel.plus_3D[1], fuel.minus_3D[1]},
                                 {w.maps3d().Fuel_3D_Grid, m.Curser_3dfuel, barsOf(m.FUEL_Curser_frame),
                                  fuel.plus_3D[2], fuel.minus_3D[2]},
                                 fuel.plus_3D[0],
                                 blockSize,
                                 pwm.SSTab_PWM,
                                 {{{pwm.PWM_MAP_Grid.byIndex(1), m.Curser_PWM.byIndex(1)},
                                   {pwm.PWM_MAP_Grid.byIndex(2), m.Curser_PWM.byIndex(2)},
                                   {pwm.PWM_MAP_Grid.byIndex(3), m.Curser_PWM.byIndex(3)},
                                   {pwm.PWM_MAP_Grid.byIndex(4), m.Curser_PWM.byIndex(4)}}},
                                 {tables.Ig_2ndMAP_Grid, m.Curser_IGN_2nd},
                                 {{{tables.Fuel_MAP_Grid, m.Curser_fuel_table.byIndex(1)},
                                   {tables.Fuel_RPM_Grid, m.Curser_fuel_table.byIndex(2)},
                                   {tables.Fuel_Lambda_Grid, m.Curser_fuel_table.byIndex(3)}}},
                                 {-1, -1, -1, -1},
                                 -1};
    // The tuning settings hold the lists; a window not loaded yet has chosen nothing.
    if (ui::forms().loaded<settings::KV_settings>()) {
        auto &kv = ui::form<settings::KV_settings>();
        // The combos count from 1 and the entries from 0, so the choice of combo 3 lands in entry
        // 2.
        for (int n = 1; n <= 4; ++n)
            c.pwmLoadEntry[size_t(n - 1)] = kv.pwm_combo[n].listIndex();
        c.ignition2ndLoadEntry = kv.ig_2nd_combo.listIndex();
    }
    return c;
}

} // namespace app
