// Until the page's views are built, each of their steps only reports its call to the
// shell's `entryHook`, so callers can be built and tested against them now.
#include "mainwin/IgnitionPages.h"

#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"

namespace mainwin {

IgnitionPages::IgnitionPages(BoostProgMain &main)
    : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main) {}

void IgnitionPages::Update_Ig2nd_table() {
    main_.tables2d().Update_Ig2nd_table();
}
void IgnitionPages::Update_Ign_comp_lists() {
    main_.tables2d().Update_Ign_comp_lists();
}
void IgnitionPages::Get_igmap_maxmin() {
    main_.tables2d().Get_igmap_maxmin();
}
void IgnitionPages::Get_igrpm_maxmin() {
    main_.tables2d().Get_igrpm_maxmin();
}

} // namespace mainwin
