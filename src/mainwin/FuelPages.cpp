#include "mainwin/FuelPages.h"

namespace mainwin {

FuelPages::FuelPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), main_(main), mainTabs_(main_.mapTabs()),
      switched_(main_.switched()) {}

} // namespace mainwin
