// The main window follows its size: tab sets, charts and frames.
#include <vector>

#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainState.h"
#include "mainwin/MainWindowLayout.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/PwmPages.h"

namespace mainwin {
namespace {

// The controls the layout moves, in the order of MainWindowPlaces.
std::vector<ui::Control *> laidOut(BoostProgMain &w) {
    GeneralPage &general = w.general();
    IgnitionPages &ignition = w.ignitionPages();
    FuelPages &fuel = w.fuelPages();
    PwmPages &pwm = w.pwmPages();
    // The index pairs each control with a place in placesOf: twelve single controls, then ten
    // charts. An entry added to one list alone shifts the pairs after it, and the loops in
    // Form_Resize rely on equal lengths.
    return {&w.sstab_Main,
            &general.White_background,
            &general.Version_label,
            &general.Start_Logg_cmd_frame,
            &ignition.SSTab_Ignition,
            &fuel.SSTab_Fuel,
            &pwm.SSTab_PWM,
            &fuel.tblctrl_3D,
            &w.maps3dPart().Color_3D_control_frame,
            &fuel.Adjust_current_frame[0],
            &fuel.Adjust_current_frame[1],
            &w.Debug_txt,
            &ignition.Ig2ndMapChart,
            &ignition.IG_3rd_Chart,
            &fuel.FuelLambdaChart,
            &fuel.FuelRpmChart,
            &fuel.FuelMapChart,
            &pwm.PwmMapChart[0],
            &pwm.PwmMapChart[1],
            &pwm.PwmMapChart[2],
            &pwm.PwmMapChart[3],
            &pwm.PwmMapChart[4]};
}

// The pointers lead into p, so they are good only while p lives where it is.
std::vector<Place *> placesOf(MainWindowPlaces &p) {
    std::vector<Place *> s{&p.mainTabs,     &p.background,      &p.versionLabel,    &p.windowButtons,
                           &p.ignitionTabs, &p.fuelTabs,        &p.pwmTabs,         &p.tableTools3D,
                           &p.colourPanel,  &p.adjustFrames[0], &p.adjustFrames[1], &p.transferLog};
    for (Place &chart : p.charts)
        s.push_back(&chart);
    return s;
}

} // namespace

void BoostProgMain::Form_Resize() {
    // A resize caused by the layout itself (or by the re-layout of the maps) only stores.
    if (!mainState().Resize_running) {
        // Set before the first move, since a move may bring Form_Resize back in here; that inner
        // call then goes straight to the save at the end.
        mainState().Resize_running = true;
        try {
            const std::vector<ui::Control *> controls = laidOut(*this);
            MainWindowPlaces places;
            places.mainPage = sstab_Main.tab();
            const std::vector<Place *> at = placesOf(places);
            for (size_t i = 0; i < controls.size(); ++i)
                *at[i] = {controls[i]->left(), controls[i]->top(), controls[i]->width(),
                          controls[i]->height()};
            // The result is assigned into the same object, so the pointers taken before now show
            // the new places.
            places = layOutMainWindow(width(), height(), places);
            for (size_t i = 0; i < controls.size(); ++i) {
                ui::Control &c = *controls[i];
                const Place &p = *at[i];
                // Compares with the control's present bounds, so one already in place gets no
                // move.
                if (p != Place{c.left(), c.top(), c.width(), c.height()})
                    c.move(p.left, p.top, p.width, p.height);
            }
            bottomAnchored_.place(height());
            // Runs while Resize_running is still set, so a resize it causes does not start the
            // layout again.
            Update_Tabs();
        } catch (const std::exception &) {
            // The layout writes no error line: a failed resize keeps what it had placed.
        }
        // Stands after the catch so that a failed layout clears it too; left set, later resizes
        // would store the size and move nothing.
        mainState().Resize_running = false;
    }
    Save_Display_Window_Size();
}

} // namespace mainwin
