#include "settings/KV_settings.h"

#include "core/Context.h"
#include "settings/PresetList.h"

namespace settings {

KV_settings::KV_settings() : ui::Form("KV_settings") {
    buildControls();
    setCaption("Tuning settings");
    move(0, 0, 10080, 3900);
}

void KV_settings::Form_Activate() {
    fillPresetList(Mod_combo);
    const int chosen = core::state().User_Preset_index;
    if (chosen >= 0 && chosen < Mod_combo.listCount()) Mod_combo.setListIndex(chosen);
}

} // namespace settings
