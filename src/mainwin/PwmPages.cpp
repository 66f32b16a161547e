#include "mainwin/PwmPages.h"

#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"

namespace mainwin {

PwmPages::PwmPages(BoostProgMain &main) : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main) {
    editGrids();
}

void PwmPages::Get_pwm_map_maxmin() {
    main_.tables2d().Get_pwm_map_maxmin();
}
void PwmPages::Get_pwm_rpm_maxmin() {
    main_.tables2d().Get_pwm_rpm_maxmin();
}

} // namespace mainwin
