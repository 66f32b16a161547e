#include "mainwin/GeneralPage.h"

#include "mainwin/BoostProgMain.h"

namespace mainwin {

GeneralPage::GeneralPage(BoostProgMain &main) : ui::FormPart(main), mainTabs_(main.sstab_Main) {}

} // namespace mainwin
