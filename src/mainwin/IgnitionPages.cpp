#include "mainwin/IgnitionPages.h"

#include "mainwin/BoostProgMain.h"

namespace mainwin {

IgnitionPages::IgnitionPages(BoostProgMain &main)
    : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main) {}

} // namespace mainwin
