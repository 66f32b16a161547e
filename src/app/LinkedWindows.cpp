/*
 * Gives the port implementers one short way to the shared windows, looked up in the form registry
 * at every call.
 */
#include "app/LinkedWindows.h"

#include "logwin/KV_Log.h"
#include "mainwin/BoostProgMain.h"
#include "prefs/KV_prefs.h"
#include "ui/Env.h"

namespace app {

mainwin::BoostProgMain &mainWindow() {
    return ui::form<mainwin::BoostProgMain>();
}
prefs::KV_prefs &prefsWindow() {
    return ui::form<prefs::KV_prefs>();
}
logwin::KV_Log &logWindow() {
    return ui::form<logwin::KV_Log>();
}

} // namespace app
