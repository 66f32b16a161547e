/*
 * Reads stored preferences and sets the matching controls of the settings window. Besides the
 * controls, the functions fill the core state's language code and guide setting and the window's
 * own USB-detect value.
 */
#include "prefs/StoredChoices.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "prefs/KV_prefs.h"
#include "prefs/PrefsState.h"

namespace prefs {
using namespace boxlink;

void applyStoredInterfaceLanguageAndGuide(KV_prefs &prefs) {
    core::CoreState &core = core::state();
    QString interfaceName;
    core::Read_ini_value("Default_interface", interfaceName, 1);
    prefs.Select_stored_interface(interfaceName);

    core::Read_ini_value("Language", core.Language_code, 1);
    // Any code other than these two leaves both language options as they were.
    if (core.Language_code == "ENG")
        prefs.Language[0].setValue(true);
    else if (core.Language_code == "SWE")
        prefs.Language[1].setValue(true);

    int16_t guide = 0;
    core::Read_ini_value("Autoguide", guide, 1);
    core.Autoguide_at_start = guide;
    // A stored 0 picks option 0; any other number, say 2 or -1, picks option 1.
    prefs.Autoguide[guide != 0 ? 1 : 0].setValue(true);
}

void applyStoredComSpeed(KV_prefs &prefs) {
    QString speed;
    core::Read_ini_value("ComSpeed", speed, 1);
    prefs.Select_stored_ComSpeed(speed);
}

void applyStoredManualUsbDetect(KV_prefs &prefs) {
    // A reference, so the value read stays in the window's state even when the box refuses it.
    int16_t &manual = prefsState().Manual_USB_detect;
    core::Read_ini_value("ManualUSBDetect", manual, 1);
    // The box takes the value as read: 2 greys it, a value it cannot show fails the step.
    prefs.ManualUSBDetect_Check.setValue(manual);
}

} // namespace prefs
