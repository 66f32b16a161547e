/*
 * Reacts to a tab change on the ignition pages: each update is its own step of one error scope,
 * and the page click is closed last, whichever branch ran.
 */
#include "mainwin/IgnitionPages.h"

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "mainwin/MainShell.h"
#include "mainwin/Tables2DFace.h"

namespace mainwin {

IgnitionPages::IgnitionPages(MainShell &main)
    : ui::FormPart(main.form()), IgnitionPagesFace(SSTab_Ignition), main_(main), mainTabs_(main_.mapTabs()) {}

void IgnitionPages::SSTab_Ignition_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_Ignition.tab();
    if (tab >= 0 && tab <= 2) {
        es.step([&] { main_.tables2d().Get_igmap_maxmin(); });
        es.step([&] { Ig2ndMapChart.setVisible(tab == 1); });
        es.step([&] { IG_3rd_Chart.setVisible(tab == 2); });
        // Labels are only switched on here: tab 1 shows label 1 and leaves labels 0 and 2 as they
        // were.
        es.step([&] { core::at(Ignition_load_sensor_label, tab).setVisible(true); });
    } else {
        es.step([&] { main_.tables2d().Get_igrpm_maxmin(); });
    }
    closePageClick(main_, es);
}

} // namespace mainwin
