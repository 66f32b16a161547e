#include "mainwin/PwmPages.h"

#include "mainwin/BoostProgMain.h"

namespace mainwin {

PwmPages::PwmPages(BoostProgMain &main) : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main) {
    editGrids();
}

} // namespace mainwin
