#include "mainwin/PwmPages.h"

namespace mainwin {

PwmPages::PwmPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), main_(main), mainTabs_(main_.mapTabs()) {
    editGrids();
}

} // namespace mainwin
