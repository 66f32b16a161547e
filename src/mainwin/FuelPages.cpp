#include "mainwin/FuelPages.h"

#include "mainwin/MainShell.h"

namespace mainwin {

FuelPages::FuelPages(MainShell &main)
    : ui::FormPart(main.form()), main_(main), mainTabs_(main_.mapTabs()), switched_(main_.switched()) {}

} // namespace mainwin
