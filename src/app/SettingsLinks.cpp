#include "app/SettingsLinks.h"

#include "mainwin/BoostProgMain.h"
#include "ui/Env.h"

namespace app {

void SettingsLinks::requestFastWrite(int) {
    ui::form<mainwin::BoostProgMain>().Write_Fast_while_logging();
}
void SettingsLinks::saveUndoSnapshot() {
    ui::form<mainwin::BoostProgMain>().save_to_undolist();
}

} // namespace app
