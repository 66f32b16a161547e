#pragma once
// The tuning-settings window.
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"

namespace settings {

class KV_settings : public ui::Form {
public:
    KV_settings();

    void Form_Activate() override;

    // "Model presets": the names of the preset table; choosing one changes nothing.
    UI_CONTROL(ui::Frame, Model_presets_frame, .at(120, 120, 4800, 900).caption("Model presets"));
    UI_CONTROL(ui::ComboBox, Mod_combo, .in(Model_presets_frame).at(120, 300, 4560, 315));

    // Frames a model preset shows or hides.
    UI_CONTROL(ui::Frame, Ig_Load_Base_Frame,
               .at(120, 1140, 4800, 1200).caption("Base ignition load on (main map):"));
    UI_CONTROL(ui::Frame, AE_Frame, .at(120, 2460, 4800, 1200).caption("Acceleration fuel"));
    UI_CONTROL(ui::Frame, PWM_PID_Frame,
               .at(5040, 120, 4800, 1200).caption("PWM 1 closed loop boost control"));

    // The engine configurations, one entry per row of Engine_Config_Tab.
    UI_CONTROL(ui::ComboBox, Engine_setup_combo, .at(5040, 1440, 4800, 315));
};

} // namespace settings
