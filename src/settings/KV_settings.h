#pragma once
// The tuning-settings window.
#include "ui/CheckBox.h"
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

    // The option lists the map layout fills (the image keeps their indexes) and the
    // analog-synchronisation check boxes whose captions it sets. They wait in a hidden
    // frame until the settings tabs give them their places and handlers.
    UI_CONTROL(ui::Frame, Option_lists_frame, .at(120, 120, 9840, 3000).hidden());
    UI_CONTROL(ui::ComboBox, Lambda_Load_Combo, .in(Option_lists_frame).at(120, 300, 1860, 315));
    UI_CONTROL(ui::ComboBox, Anti_lag_sensor_combo, .in(Option_lists_frame).at(2040, 300, 1860, 315));
    UI_CONTROL(ui::ComboBox, ig_pos_combo, .in(Option_lists_frame).at(3960, 300, 1860, 315));
    UI_CONTROL(ui::ComboBox, ig_2nd_combo, .in(Option_lists_frame).at(5880, 300, 1860, 315));
    UI_CONTROL(ui::ComboBox, ig_3rd_combo, .in(Option_lists_frame).at(7800, 300, 1860, 315));
    UI_CONTROL(ui::ComboBox, ae_combo, .in(Option_lists_frame).at(120, 675, 1860, 315));
    UI_CONTROL(ui::ComboBox, FUEL_3D_MAP_Combo, .in(Option_lists_frame).at(2040, 675, 1860, 315));
    UI_CONTROL(ui::ComboBox, FUEL_2nd_MAP_Combo, .in(Option_lists_frame).at(3960, 675, 1860, 315));
    UI_CONTROL(ui::ComboBox, FUEL_2nd_MAP_Function_Combo, .in(Option_lists_frame).at(5880, 675, 1860, 315));
    UI_CONTROL(ui::ComboBox, FUEL_3rd_MAP_Combo, .in(Option_lists_frame).at(7800, 675, 1860, 315));
    UI_CONTROL(ui::ComboBox, FUEL_3D_MAP_Size_Combo, .in(Option_lists_frame).at(120, 1050, 1860, 315));
    UI_CONTROL(ui::ComboBox, Ign_3D_MAP_Size_Combo, .in(Option_lists_frame).at(2040, 1050, 1860, 315));
    // Member 0 is the load of the PWM 1 compensation, members 1..4 those of the PWM 1..4 maps.
    UI_ARRAY(ui::ComboBox, 5, pwm_combo, .in(Option_lists_frame).across(120, 1425, 1860, 315));
    // Members 1, 2, 3, 4 belong to digital outputs 1, 2, 4 and 5.
    UI_ARRAY(ui::ComboBox, 4, digital_combo,
             .in(Option_lists_frame).firstIndex(1).across(120, 1800, 1860, 315));
    UI_ARRAY(ui::ComboBox, 4, Digital_sensor_combo,
             .in(Option_lists_frame).firstIndex(1).across(120, 2175, 1860, 315));
    UI_ARRAY(ui::CheckBox, 4, an_sync_check,
             .in(Option_lists_frame)
                 .across(120, 2565, 1860, 285)
                 .captions({"An1 sync", "An2 sync", "An3 sync", "An4 sync"}));
};

} // namespace settings
