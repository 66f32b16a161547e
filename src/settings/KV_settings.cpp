#include "settings/KV_settings.h"

#include "core/Context.h"
#include "settings/PresetList.h"

namespace settings {

KV_settings::KV_settings() : ui::Form("KV_settings") {
    Model_presets_frame.setCaption("Model presets");
    Mod_combo.placeIn(&Model_presets_frame);
    Ig_Load_Base_Frame.setCaption("Base ignition load on (main map):");
    AE_Frame.setCaption("Acceleration fuel");
    PWM_PID_Frame.setCaption("PWM 1 closed loop boost control");
    add({&Model_presets_frame, &Mod_combo, &Ig_Load_Base_Frame, &AE_Frame, &PWM_PID_Frame});
    add(Engine_setup_combo);
}

void KV_settings::Form_Activate() {
    fillPresetList(Mod_combo);
    const int chosen = core::state().User_Preset_index;
    if (chosen >= 0 && chosen < Mod_combo.listCount()) Mod_combo.setListIndex(chosen);
}

} // namespace settings
