#pragma once
// The tuning-settings window.
#include "settings/FunctionTabs.h"
#include "settings/TuningTabs.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"

namespace settings {

class KV_settings : public ui::Form, public TuningTabs, public FunctionTabs {
public:
    KV_settings();
    using ui::Form::declare;

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void OK_Click();

    // The engine configurations, one entry per row of Engine_Config_Tab.
    UI_CONTROL(ui::ComboBox, Engine_setup_combo, .in(Engine_Config_frame).at(120, 240, 5220, 315));

    // The option lists the map layout fills (the image keeps their indexes) and the
    // analog-synchronisation check boxes whose captions it sets; their handlers come
    // with the settings of their tabs.
    UI_CONTROL(BoundList, Lambda_Load_Combo,
               .in(Lambda_setting_frame)
                   .at(2400, 3360, 2580, 315)
                   .bits(5, 0, 2)
                   .effects(effect::Edit | effect::Relayout));
    UI_CONTROL(BoundList, Anti_lag_sensor_combo,
               .in(Launch_controls_frame)
                   .at(5460, 3030, 2580, 315)
                   .bits(185, 2, 2)
                   .effects(effect::Edit | effect::Relayout));
    UI_CONTROL(ui::ComboBox, ig_pos_combo, .in(Ig_Load_Base_Frame).at(120, 300, 2580, 315));
    UI_CONTROL(ui::ComboBox, ig_2nd_combo, .in(KV_Settings_SSTab, 1).at(5700, 120, 2580, 315));
    UI_CONTROL(ui::ComboBox, ig_3rd_combo, .in(KV_Settings_SSTab, 1).at(8400, 120, 2580, 315));
    UI_CONTROL(BoundList, ae_combo,
               .in(frame_Enrichment)
                   .at(2640, 270, 2580, 315)
                   .bits(5, 4, 2)
                   .effects(effect::Edit | effect::Relayout));
    UI_CONTROL(ui::ComboBox, FUEL_3D_MAP_Combo, .in(KV_Settings_SSTab, 13).at(5700, 120, 2580, 315));
    UI_CONTROL(ui::ComboBox, FUEL_2nd_MAP_Combo, .in(KV_Settings_SSTab, 13).at(5700, 555, 2580, 315));
    UI_CONTROL(ui::ComboBox, FUEL_2nd_MAP_Function_Combo,
               .in(KV_Settings_SSTab, 13).at(8400, 555, 2580, 315));
    UI_CONTROL(ui::ComboBox, FUEL_3rd_MAP_Combo, .in(KV_Settings_SSTab, 13).at(5700, 990, 2580, 315));
    UI_CONTROL(ui::ComboBox, FUEL_3D_MAP_Size_Combo, .in(KV_Settings_SSTab, 13).at(5700, 1425, 2580, 315));
    UI_CONTROL(ui::ComboBox, Ign_3D_MAP_Size_Combo, .in(KV_Settings_SSTab, 1).at(5700, 555, 2580, 315));
    // Member 0 is the load of the PWM 1 compensation, members 1..4 those of the PWM 1..4 maps.
    UI_ARRAY(ui::ComboBox, 5, pwm_combo, .each([this](ui::Row &r, size_t i) {
                                             if (i == 0)
                                                 r.in(KV_Settings_SSTab, 2).at(120, 3630, 2580, 315);
                                             else
                                                 r.in(Boost_Settings_frame[i - 1]).at(120, 300, 2580, 315);
                                         }));
    // Members 1, 2, 3, 4 belong to digital outputs 1, 2, 4 and 5.
    UI_ARRAY(ui::ComboBox, 4, digital_combo,
             .in(KV_Settings_SSTab, 15).firstIndex(1).across(120, 5160, 2580, 315, 180));
    UI_ARRAY(ui::ComboBox, 4, Digital_sensor_combo,
             .in(KV_Settings_SSTab, 15).firstIndex(1).across(120, 5535, 2580, 315, 180));
    UI_ARRAY(ui::CheckBox, 4, an_sync_check,
             .in(KV_Settings_SSTab, 9)
                 .across(120, 120, 1860, 285)
                 .captions({"An1 sync", "An2 sync", "An3 sync", "An4 sync"}));
};

} // namespace settings
