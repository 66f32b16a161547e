#include "mainwin/FuelPages.h"

#include "mainwin/BoostProgMain.h"

namespace mainwin {

FuelPages::FuelPages(BoostProgMain &main)
    : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main), switched_(main.switched()) {}

} // namespace mainwin
