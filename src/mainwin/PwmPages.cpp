// Until the page's views are built, each of their steps only reports its call to the
// shell's `entryHook`, so callers can be built and tested against them now.
#include "mainwin/PwmPages.h"

#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"

namespace mainwin {

PwmPages::PwmPages(BoostProgMain &main) : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main) {}

void PwmPages::Init_PWM_Maps() {
    main_.reportCall(QStringLiteral("Init_PWM_Maps"));
}
void PwmPages::Update_PWM_Maps() {
    main_.reportCall(QStringLiteral("Update_PWM_Maps"));
}
void PwmPages::Update_PWM2_fuel_corr() {
    main_.reportCall(QStringLiteral("Update_PWM2_fuel_corr"));
}
void PwmPages::Update_PWM_controls() {
    main_.reportCall(QStringLiteral("Update_PWM_controls"));
}
void PwmPages::Get_pwm_map_maxmin() {
    main_.tables2d().Get_pwm_map_maxmin();
}
void PwmPages::Get_pwm_rpm_maxmin() {
    main_.tables2d().Get_pwm_rpm_maxmin();
}

} // namespace mainwin
