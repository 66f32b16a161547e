/*
 * Routes the choices that other layers ask for to the PC-settings, tuning and guide windows. Each
 * call fetches its window afresh from the form registry and no window is kept here, so the object
 * holds no state. Fetching a window loads it if needed, which most calls accept.
 */
#include "app/ChoicesPortLinks.h"

#include "app/LinkedWindows.h"
#include "app/UserPresetLoad.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "prefs/KV_prefs.h"
#include "prefs/StoredChoices.h"
#include "settings/KV_settings.h"
#include "settings/MapOptionLists.h"
#include "ui/Env.h"

namespace app {

// The reference is dropped on purpose: asking for the window is what loads it, still hidden.
void ChoicesPortLinks::loadPrefs() {
    prefsWindow();
}
void ChoicesPortLinks::applyStoredInterfaceLanguageAndGuide() {
    prefs::applyStoredInterfaceLanguageAndGuide(prefsWindow());
}
void ChoicesPortLinks::applyStoredComSpeed() {
    prefs::applyStoredComSpeed(prefsWindow());
}
void ChoicesPortLinks::applyStoredManualUsbDetect() {
    prefs::applyStoredManualUsbDetect(prefsWindow());
}
void ChoicesPortLinks::loadUserPreset() {
    Load_User_Preset();
}

void ChoicesPortLinks::showStartupGuide() {
    ui::form<guide::Autoguide_startup_Dialog>().show();
}

void ChoicesPortLinks::fillTuningLists(core::ErrorScope &es) {
    settings::fillOptionLists(ui::form<settings::KV_settings>(), es);
}

void ChoicesPortLinks::setOsCaption(const QString &caption) {
    auto &label = prefsWindow().Label_OS;
    // The label is emptied first, so the caption is set on a cleared label even when the text is
    // unchanged.
    label.setCaption(QString());
    label.setCaption(caption);
}
QString ChoicesPortLinks::osCaption() {
    return prefsWindow().Label_OS.caption();
}

// Gives the list index of the engine setup combo, or -1 while the settings window is not loaded.
int ChoicesPortLinks::chosenEngineConfig() {
    // A settings window not loaded yet has no choice; asking would load it.
    if (!ui::forms().loaded<settings::KV_settings>()) return -1;
    return ui::form<settings::KV_settings>().engine().Engine_setup_combo.listIndex();
}

} // namespace app
