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
    ui::Frame Model_presets_frame{"Model_presets_frame"};
    ui::ComboBox Mod_combo{"Mod_combo"};

    // Frames a model preset shows or hides.
    ui::Frame Ig_Load_Base_Frame{"Ig_Load_Base_Frame"};
    ui::Frame AE_Frame{"AE_Frame"};
    ui::Frame PWM_PID_Frame{"PWM_PID_Frame"};

    // The engine configurations, one entry per row of Engine_Config_Tab.
    ui::ComboBox Engine_setup_combo{"Engine_setup_combo"};
};

} // namespace settings
