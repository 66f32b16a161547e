/*
 * Resolves the chosen index to a row of the preset table and applies that row's fields. Pages are
 * first offered again one by one, then the row's flag bits decide about them, so that reset must
 * come before applySwitches. The corrected index and Dataset_ID are left in the shared core state.
 */
#include "app/UserPresetLoad.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "core/Numbers.h"
#include "core/TextFunctions.h"
#include "diagnostics/KV_Debug.h"
#include "image/UserPresets.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainMenus.h"
#include "mainwin/PwmPagesFace.h"
#include "settings/KV_settings.h"
#include "settings/PresetList.h"
#include "ui/Env.h"

namespace app {
using namespace core;

namespace {

// The defaults differ by flag: 40 and 36 switch their parts off only on "0", while 19, 22, 23 and
// 26 need an exact "1" to switch theirs on.
void applySwitches(const QString &bits, PresetWindows w) {
    const bool sensorEditor = image::presetBit(bits, 40) != "0";
    w.main.menus().Sensor_Settings.setVisible(sensorEditor);
    w.main.menus().Sensor_Settings.setEnabled(sensorEditor);
    w.settings.tabs().Ig_Load_Base_Frame.setVisible(image::presetBit(bits, 19) == "1");
    w.settings.tabs().AE_Frame.setVisible(image::presetBit(bits, 22) == "1");
    w.main.pwm().offerPages(image::presetBit(bits, 23) == "1");
    w.settings.tabs().PWM_PID_Frame.setVisible(image::presetBit(bits, 26) == "1");
    w.main.fuel().offerPages(image::presetBit(bits, 36) != "0");
}

void applyInjectorLabels(const QString &key, diagnostics::KV_Debug &debug) {
    QString list;
    Read_ini_value(key, list, 1);
    const QStringList names = list.split(',');
    // Names go to labels by position, so "A,,C" blanks label 1; names beyond the last label are
    // skipped.
    for (int k = 0; k < names.size(); ++k)
        if (ui::Label *label = debug.F_Ch_lbl(k)) label->setCaption(names[k]);
}

} // namespace

void Load_User_Preset() {
    Load_User_Preset({ui::form<mainwin::BoostProgMain>(), ui::form<settings::KV_settings>(),
                      ui::form<diagnostics::KV_Debug>()});
}

void Load_User_Preset(PresetWindows w) {
    ErrorScope es({}); // every step runs; nothing is reported
    CoreState &s = core::state();
    image::ensurePresetTable();
    es.step([&] {
        for (int t = 0; t <= 3; ++t)
            w.main.sstab_Main.setTabVisible(t, true);
        for (int t = 0; t <= 1; ++t)
            w.main.ignition().offerPage(t);
        for (int t = 0; t <= 4; ++t)
            w.main.fuel().offerPage(t);
        for (int t = 0; t <= 1; ++t)
            w.main.pwm().offerPage(t);
    });
    es.step([&] { settings::fillPresetList(w.settings.tabs().Mod_combo); });
    es.step([&] {
        // With 3 presets an index of 5 becomes 2; with none it becomes -1, and the list selection
        // is left alone.
        if (s.User_Preset_index > s.User_Preset_count - 1) s.User_Preset_index = s.User_Preset_count - 1;
        if (s.User_Preset_index >= 0) w.settings.tabs().Mod_combo.setListIndex(s.User_Preset_index);
    });
    es.step(
        [&] { w.main.general().Label5.setCaption(w.settings.tabs().Mod_combo.list(s.User_Preset_index)); });
    // A negative choice takes the empty row 0.
    const int row = std::max(s.User_Preset_index + 1, 0);
    // If the row lookup fails, these stay empty and the later steps work on empty texts.
    std::array<QString, 5> preset{};
    es.step([&] { preset = at(s.User_Preset_list, row); });
    const QString bits = image::presetFlagBits(preset[image::kPresetFlags]);
    // The flags field is read twice: as switch bits above and as a hex value here.
    es.step([&] { s.Dataset_ID = Hex_byte_value(preset[image::kPresetFlags]); });
    es.step([&] { applySwitches(bits, w); });
    es.step([&] { image::applyPresetPatches(preset[image::kPresetPatches]); });
    es.step([&] { applyInjectorLabels(preset[image::kPresetLabelKey], w.debug); });
}

} // namespace app
