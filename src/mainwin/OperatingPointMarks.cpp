#include "mainwin/OperatingPointMarks.h"

#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/PwmPages.h"

namespace mainwin {

OperatingPointMarks::OperatingPointMarks(BoostProgMain &main) : ui::FormPart(main), main_(main) {}

void OperatingPointMarks::mark(ui::Control &c) {
    auto &shape = static_cast<ui::Shape &>(c);
    shape.setFilled(true);
    shape.setBackColor(QColor(255, 0, 0));
}

ui::Control &OperatingPointMarks::ignitionTabs() {
    return main_.ignition().SSTab_Ignition;
}
ui::Control &OperatingPointMarks::fuelTabs() {
    return main_.fuel().SSTab_Fuel;
}
ui::Control &OperatingPointMarks::pwmTabs() {
    return main_.pwm().SSTab_PWM;
}

} // namespace mainwin
