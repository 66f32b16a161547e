#include "app/SettingsLinks.h"

#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainWindowParts.h"

namespace app {

void SettingsLinks::requestFastWrite(int) {
    mainwin::MainWindowParts().fastWriteUndo().Write_Fast_while_logging();
}
void SettingsLinks::saveUndoSnapshot() {
    mainwin::MainWindowParts().fastWriteUndo().save_to_undolist();
}

} // namespace app
