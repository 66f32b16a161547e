/*
 * Keeps the fuel tab set's charts and labels in step with the chosen tab and the state of the box.
 * A tab click first refreshes the value range of that tab's table, then switches the charts, and
 * ends in the shared closing step for page clicks. The live-cell frames follow the engine and
 * logging flags instead.
 */
#include "mainwin/FuelPages.h"

#include "core/ErrorScope.h"
#include "link/BoxState.h"
#include "link/StreamState.h"
#include "mainwin/MainShell.h"
#include "mainwin/Tables2DFace.h"

namespace mainwin {

FuelPages::FuelPages(MainShell &main)
    : ui::FormPart(main.form()), FuelPagesFace(SSTab_Fuel), main_(main), mainTabs_(main_.mapTabs()),
      switched_(main_.switched()) {}

void FuelPages::showFuelMode(const QString &caption) {
    Seq_Semiseq_fuel_label.setCaption(caption);
}

void FuelPages::SSTab_Fuel_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_Fuel.tab();
    // Tab 3 has no chart here, so it skips these steps and leaves the visibility as it was.
    if (tab == 0 || tab == 1 || tab == 2 || tab == 4) {
        es.step([&] {
            if (tab == 1)
                main_.tables2d().Get_fuelmap_maxmin();
            else if (tab == 2)
                main_.tables2d().Get_fuelrpm_maxmin();
            else if (tab == 4)
                main_.tables2d().Get_fuellambda_maxmin();
        });
        es.step([&] { FuelMapChart.setVisible(tab == 1); });
        es.step([&] { FuelRpmChart.setVisible(tab == 2); });
        es.step([&] { FuelLambdaChart.setVisible(tab == 4); });
        es.step([&] { Fuel_3D_load_sensor_label.setVisible(tab == 0); });
    }
    closePageClick(main_, es);
}

void FuelPages::Show_Right_Tabs_Adjust_Current_Frame() {
    const auto &box = boxlink::boxState();
    // Frame 0 is only hidden here, never shown; frame 1 is set both ways.
    if (!box.Engine_running || !tblctrl_3D.visible()) Adjust_current_frame[0].setVisible(false);
    Adjust_current_frame[1].setVisible(boxlink::streamState().Logging_busy);
}

} // namespace mainwin
