// The full refresh's option buttons and check boxes, in their fixed order. A pair's
// leading option takes its bit first and its partner the opposite; a group chosen by a
// code selects its member, and a code without a member leaves the group as it was.
#include "core/ErrorScope.h"
#include "settings/KV_settings.h"
#include "settings/RefreshSteps.h"

namespace settings {

RefreshSteps KV_settings::optionSteps() {
    RefreshSteps steps;
    auto all = [&](auto &array) {
        for (auto &c : array)
            steps.push_back(showStep(c));
    };
    auto pair = [&](BoundControl &leading, BoundControl &partner) {
        steps.push_back(showStep(leading));
        steps.push_back(showStep(partner));
    };
    all(an_sync_check);
    pair(Lambda_On_Off_option[1], Lambda_On_Off_option[0]);
    pair(MAP_sensor_range_Option[1], MAP_sensor_range_Option[0]);
    pair(Lambda_Wide_option, Lambda_Narrow_option);
    pair(Lambda_Lean_option, Lambda_Rich_option);
    pair(AFR_Number[0], AFR_Number[1]);
    pair(Idle_ControlON_option, Idle_ControlOff_option);
    steps.push_back(callStep([this] { Set_Idle_Control_visibility(Idle_ControlON_option.value()); }));
    pair(Fuel_2nd_comp_scale_option[1], Fuel_2nd_comp_scale_option[0]);
    pair(Fuel_2nd_comp_scale_option[3], Fuel_2nd_comp_scale_option[2]);
    all(Idle_Control_Ignition_option);
    all(Dig1_function);
    all(Dig2_function);
    all(AutoTune_option);
    pair(AutoTune_cells_option[1], AutoTune_cells_option[0]);
    pair(Idle_IgnitionOn_option, Idle_IgnitionOff_option);
    pair(Lambda_minLoad_Throttle_option, Lambda_minLoad_MAP_option);
    pair(Idle_AFR[1], Idle_AFR[0]);
    pair(Option1[1], Option1[0]);
    pair(Option1[3], Option1[2]);
    // The one to clear goes first.
    if (slave.imageField() == 1)
        pair(master, slave);
    else
        pair(slave, master);
    return steps;
}

void KV_settings::Show_option_buttons(core::ErrorScope &es) {
    for (const RefreshStep &s : optionSteps())
        es.step(s.run);
}

} // namespace settings
