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
    pair(functions_.Lambda_On_Off_option[1], functions_.Lambda_On_Off_option[0]);
    pair(engine_.MAP_sensor_range_Option[1], engine_.MAP_sensor_range_Option[0]);
    pair(functions_.Lambda_Wide_option, functions_.Lambda_Narrow_option);
    pair(functions_.Lambda_Lean_option, functions_.Lambda_Rich_option);
    pair(functions_.AFR_Number[0], functions_.AFR_Number[1]);
    pair(functions_.Idle_ControlON_option, functions_.Idle_ControlOff_option);
    steps.push_back(callStep(
        [this] { functions_.Set_Idle_Control_visibility(functions_.Idle_ControlON_option.value()); }));
    pair(outputs_.Fuel_2nd_comp_scale_option[1], outputs_.Fuel_2nd_comp_scale_option[0]);
    pair(outputs_.Fuel_2nd_comp_scale_option[3], outputs_.Fuel_2nd_comp_scale_option[2]);
    all(functions_.Idle_Control_Ignition_option);
    all(tabs_.Dig1_function);
    all(tabs_.Dig2_function);
    all(functions_.AutoTune_option);
    pair(functions_.AutoTune_cells_option[1], functions_.AutoTune_cells_option[0]);
    pair(functions_.Idle_IgnitionOn_option, functions_.Idle_IgnitionOff_option);
    pair(functions_.Lambda_minLoad_Throttle_option, functions_.Lambda_minLoad_MAP_option);
    pair(tabs_.Idle_AFR[1], tabs_.Idle_AFR[0]);
    pair(engine_.Option1[1], engine_.Option1[0]);
    pair(engine_.Option1[3], engine_.Option1[2]);
    // The one to clear goes first.
    if (engine_.slave.imageField() == 1)
        pair(engine_.master, engine_.slave);
    else
        pair(engine_.slave, engine_.master);
    return steps;
}

void KV_settings::Show_option_buttons(core::ErrorScope &es) {
    for (const RefreshStep &s : optionSteps())
        es.step(s.run);
}

} // namespace settings
