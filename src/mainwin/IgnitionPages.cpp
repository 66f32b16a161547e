#include "mainwin/IgnitionPages.h"

namespace mainwin {

IgnitionPages::IgnitionPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), main_(main), mainTabs_(main_.mapTabs()) {}

} // namespace mainwin
