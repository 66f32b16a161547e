#pragma once
// The windows the ports' implementers reach most (each loaded hidden on first use).
namespace logwin {
class KV_Log;
}
namespace mainwin {
class BoostProgMain;
}
namespace prefs {
class KV_prefs;
}

namespace app {

mainwin::BoostProgMain &mainWindow();
prefs::KV_prefs &prefsWindow();
logwin::KV_Log &logWindow();

} // namespace app
