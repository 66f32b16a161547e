#include "mainwin/PwmPages.h"

#include "mainwin/MainShell.h"

namespace mainwin {

PwmPages::PwmPages(MainShell &main) : ui::FormPart(main.form()), main_(main), mainTabs_(main_.mapTabs()) {
    editGrids();
}

} // namespace mainwin
