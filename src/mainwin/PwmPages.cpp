#include "mainwin/PwmPages.h"

#include "mainwin/GridColumns.h"
#include "mainwin/MainShell.h"

namespace mainwin {

PwmPages::PwmPages(MainShell &main)
    : ui::FormPart(main.form()), PwmPagesFace(SSTab_PWM), main_(main), mainTabs_(main_.mapTabs()) {
    editGrids();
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
