#include "mainwin/PwmPages.h"

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "mainwin/GridColumns.h"
#include "mainwin/MainShell.h"

namespace mainwin {

PwmPages::PwmPages(MainShell &main)
    : ui::FormPart(main.form()), PwmPagesFace(SSTab_PWM), main_(main), mainTabs_(main_.mapTabs()) {
    editGrids();
}

void PwmPages::SSTab_PWM_Click() {
    core::ErrorScope es("");
    const int tab = SSTab_PWM.tab();
    if (tab >= 0 && tab <= 4) {
        // Tab 0 shows map 1 and tab 1 its compensation chart (0).
        const int shown = tab == 0 ? 1 : tab == 1 ? 0 : tab;
        for (int i = 0; i < 5; ++i)
            es.step([&] { core::at(PwmMapChart, i).setVisible(i == shown); });
    }
    closePageClick(main_, es);
}

image::PwmTable PwmPages::shownMap1() const {
    const ui::Grid &grid = PWM_MAP_Grid[0]; // map 1
    // The value column is the last: column 1 over RPM, column 2 over a sensor.
    image::PwmTable t;
    t.rpmLabel = columnOf(grid, 0);
    t.value = columnOf(grid, grid.cols() - 1);
    return t;
}

QString PwmPages::map1Unit() const {
    return headerOf(PWM_MAP_Grid[0]);
}

} // namespace mainwin
