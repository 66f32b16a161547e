#include "app/SettingsLinks.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace app {

void SettingsLinks::requestFastWrite(int) {
    ui::form<core::BoostProgMain>().Write_Fast_while_logging();
}
void SettingsLinks::updateTabs() {
    ui::form<core::BoostProgMain>().Update_Tabs();
}
void SettingsLinks::updateAll() {
    ui::form<core::BoostProgMain>().Update_All();
}
void SettingsLinks::showMainWindow() {
    ui::form<core::BoostProgMain>().show();
}
void SettingsLinks::updateDigitalChart() {
    ui::form<core::BoostProgMain>().Update_Digital_chart();
}
void SettingsLinks::saveUndoSnapshot() {
    ui::form<core::BoostProgMain>().save_to_undolist();
}

} // namespace app
