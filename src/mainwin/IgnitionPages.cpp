#include "mainwin/IgnitionPages.h"

namespace mainwin {

IgnitionPagesFace::IgnitionPagesFace(IgnitionPages &part)
    : SSTab_Ignition(part.SSTab_Ignition), Ignition_load_sensor_label(part.Ignition_load_sensor_label),
      Ig2ndMapChart(part.Ig2ndMapChart), IG_3rd_Chart(part.IG_3rd_Chart),
      IG_3rd_MAP_frame(part.IG_3rd_MAP_frame) {}

IgnitionPages::IgnitionPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), IgnitionPagesFace(*this), main_(main),
      mainTabs_(main_.mapTabs()) {}

} // namespace mainwin
