/*
 * Sends an edit's undo snapshot to the undo list and its fast-write request, without the byte
 * number, to the online session.
 */
#include "app/SettingsLinks.h"

#include "link/OnlineSession.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainWindowParts.h"

namespace app {

void SettingsLinks::requestFastWrite(int) {
    boxlink::onlineSession().Write_Fast_while_logging();
}
void SettingsLinks::saveUndoSnapshot() {
    mainwin::MainWindowParts().fastWriteUndo().save_to_undolist();
}

} // namespace app
