// The hidden communication-menu commands of the main window.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "mainwin/MainMenus.h"
#include "ui/ChoicesPort.h"
#include "ui/Env.h"
#include "ui/TabControl.h"
#include "ui/TransferPort.h"

namespace mainwin {

// Flips the communication tab set between index 0 and 1, leaving any other index alone, and
// switches the card interface to the writer, storing that choice in the ini file only when the
// transfer port returns true.
void MainMenus::toggle_interface_box_chip_Click() {
    core::ErrorScope es("Toggle interface box chip click");
    es.step([&] {
        ui::TabControl &tabs = main_.commTabs();
        if (tabs.tab() == 0)
            tabs.setTab(1);
        else if (tabs.tab() == 1)
            tabs.setTab(0);
    });
}

void MainMenus::toggle_interface_Click() {
    core::ErrorScope es("Toggle interface");
    es.step([] {
        if (ui::transferPort().switchCardInterfaceToWriter())
            core::Write_ini_value(QStringLiteral("Default_Interface"), QStringLiteral("KalderII_Reader"));
    });
    // The refresh and then the tab choice are requested whatever the switch returned, in this
    // order.
    es.step([&] { main_.Update_All(); });
    es.step([&] { main_.Show_Right_Tabs(); });
}

} // namespace mainwin
