// AFR control (tab 3): the options store their bits through their group; these handlers
// keep the load slots in step and show the settings the sensor choice scales.
#include <array>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/SettingsState.h"
#include "settings/FunctionTabs.h"

namespace settings {

// Index 1 is "On"; any other index greys the frames. Each frame has its own step, so one that
// fails does not keep the rest from following.
void FunctionTabs::Lambda_On_Off_option_Click(int Index) {
    core::ErrorScope es("");
    const bool on = Index == 1;
    // "On" enables the wide-band note again too: "Off" greys it with the rest.
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &tabs_.Lambda_setting_frame, &tabs_.Lambda_Narrow_Setting_frame, &Frame_LambdaSensor,
             &Lambda_LowVoltage_frame, &Numberof_AFR_frame, &Lambda_Wide_Setting_frame})
        es.step([&] { c->setEnabled(on); });
}

void FunctionTabs::Lambda_Narrow_option_Click() {
    core::ErrorScope es("");
    es.step([&] { tabs_.Lambda_Narrow_Setting_frame.setVisible(true); });
    es.step([&] { Lambda_Wide_Setting_frame.setVisible(false); });
    // This frame and bar 226 serve both sensor kinds, so each switch has to rewrite their
    // captions.
    es.step(
        [&] { tabs_.Lambda_Narrow_Setting_frame.setCaption(QStringLiteral("Narrow band sensor settings")); });
    es.step(
        [&] { tabs_.scroll_label.byIndex(226).setCaption(QStringLiteral("Narrow sensor target voltage")); });
    // Runs last to show bar 226's value anew for the sensor kind now chosen.
    es.step([&] { tabs_.scroll_Change(226); });
}

void FunctionTabs::Lambda_Wide_option_Click() {
    core::ErrorScope es("");
    es.step([&] { Lambda_Wide_Setting_frame.setVisible(true); });
    es.step([&] { tabs_.Lambda_Narrow_Setting_frame.setCaption(QStringLiteral("Wide band, idle AFR")); });
    es.step([&] { tabs_.scroll_label.byIndex(226).setCaption(QStringLiteral("Idle AFR")); });
    es.step([&] { Show_Narrow_Setting_frame(); });
    es.step([&] { tabs_.scroll_Change(226); });
}

// With the wide option off the frame shows whatever Idle_AFR says; with it on, only while
// Idle_AFR[1] is selected.
void FunctionTabs::Show_Narrow_Setting_frame() {
    tabs_.Lambda_Narrow_Setting_frame.setVisible(!Lambda_Wide_option.value() || tabs_.Idle_AFR[1].value());
}

// The clicked index is not needed, because the rule reads the controls' current values.
void TuningTabs::Idle_AFR_Click(int) {
    siblings_.Show_Narrow_Setting_frame();
}

void FunctionTabs::Lambda_minLoad_MAP_option_Click() {
    core::ErrorScope es("");
    // Set before bar 228's handler runs, so that the handler already finds the new slot; the
    // throttle option does the same with 2.
    image::settingsState().Slot_Lambda_minload = 3;
    es.step([&] { tabs_.scroll_Change(228); });
}

void FunctionTabs::Lambda_minLoad_Throttle_option_Click() {
    core::ErrorScope es("");
    image::settingsState().Slot_Lambda_minload = 2;
    es.step([&] { tabs_.scroll_Change(228); });
}

} // namespace settings
