#include "mainwin/PwmPages.h"

namespace mainwin {

PwmPagesFace::PwmPagesFace(PwmPages &part)
    : SSTab_PWM(part.SSTab_PWM), PWM1_2nd_frame(part.PWM1_2nd_frame),
      PWM_boost_sensor_label(part.PWM_boost_sensor_label), PwmMapChart(part.PwmMapChart),
      PWM_MAP_Grid(part.PWM_MAP_Grid), PWM_load_sensor_label(part.PWM_load_sensor_label) {}

PwmPages::PwmPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), PwmPagesFace(*this), main_(main),
      mainTabs_(main_.mapTabs()) {
    editGrids();
}

} // namespace mainwin
