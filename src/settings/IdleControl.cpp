// Idle control (tab 5): the on/off options store their bits through their group; these
// handlers enable what each choice uses and store the control frequency.
#include "core/ErrorScope.h"
#include "image/ShownImage.h"
#include "settings/FunctionTabs.h"
#include "settings/FunctionTexts.h"

namespace settings {

void FunctionTabs::Set_Idle_Control_visibility(bool enabled) {
    core::ErrorScope es("");
    std::vector<ui::Control *> controls{&Idle_Control_type_frame, &Idle_control_Freq_label,
                                        &Idle_control_Freq_scroll, &Idle_control_Freq_text,
                                        &Idle_control_Freq_unit_label};
    for (ui::Control &option : Idle_Control_Ignition_option)
        controls.push_back(&option);
    for (int i : {8, 9, 10})
        es.step([&] {
            controls.insert(controls.end(),
                            {&tabs_.scroll_label.byIndex(i), &tabs_.scroll.byIndex(i),
                             &tabs_.scroll_text.byIndex(i), &tabs_.scroll_unit_label.byIndex(i)});
        });
    for (ui::Control *c : controls)
        es.step([&] { c->setEnabled(enabled); });
}

void FunctionTabs::Idle_IgnitionOff_option_Click() {
    core::ErrorScope es("");
    es.step([&] { Set_Idle_Control_visibility(false); });
    es.step([&] { tabs_.Idle_control_settings_frame.setEnabled(false); });
}

void FunctionTabs::Idle_IgnitionOn_option_Click() {
    core::ErrorScope es("");
    es.step([&] { tabs_.Idle_control_settings_frame.setEnabled(true); });
    // What "Off" greyed one by one follows the idle-control choice again.
    es.step([&] { Set_Idle_Control_visibility(Idle_ControlON_option.value()); });
}

void FunctionTabs::Idle_ControlOff_option_Click() {
    Set_Idle_Control_visibility(false);
}

void FunctionTabs::Idle_ControlON_option_Click() {
    Set_Idle_Control_visibility(true);
}

void FunctionTabs::Idle_control_Freq_scroll_Change() {
    core::ErrorScope es("");
    const int f = Idle_control_Freq_scroll.value();
    // The low nibble of byte 11 is another setting's.
    es.step([&] { image::imageOf(Idle_control_Freq_scroll).edit(image::Field{11, 4, 4}, f, editEffects()); });
    es.step([&] { Idle_control_Freq_text.setText(idleFrequencyText(f)); });
}

} // namespace settings
