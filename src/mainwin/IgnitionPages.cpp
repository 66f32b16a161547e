#include "mainwin/IgnitionPages.h"

#include "mainwin/MainShell.h"

namespace mainwin {

IgnitionPages::IgnitionPages(MainShell &main)
    : ui::FormPart(main.form()), IgnitionPagesFace(SSTab_Ignition), main_(main), mainTabs_(main_.mapTabs()) {}

} // namespace mainwin
