#pragma once
// The tuning-settings window.
#include "settings/TuningTabs.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"

namespace settings {

class KV_settings : public ui::Form, public TuningTabs {
public:
    KV_settings();
    using ui::Form::declare;

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void OK_Click();

    // The engine configurations, one entry per row of Engine_Config_Tab.
    UI_CONTROL(ui::ComboBox, Engine_setup_combo, .in(Engine_Config_frame).at(120, 240, 5220, 315));
};

} // namespace settings
