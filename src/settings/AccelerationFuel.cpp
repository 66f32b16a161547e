// Acceleration fuel (tab 12) and the acceleration ignition retard (tab 14). The bars
// have stored, marked and asked for the fast write (the fuel bars with an undo snapshot
// first) before these handlers show their values.
#include "core/ErrorScope.h"
#include "image/ShownImage.h"
#include "settings/EngineTabs.h"
#include "settings/FunctionTabs.h"
#include "settings/FunctionTexts.h"
#include "ui/RefreshPort.h"
#include "ui/WindowPort.h"

namespace settings {

void FunctionTabs::afe_thr_scroll_Change(int Index) {
    core::ErrorScope es("");
    es.step(
        [&] { afe_thr_text[size_t(Index)].setText(aeThresholdText(afe_thr_scroll[size_t(Index)].value())); });
    for (ui::Label &unit : Threshold_value_label)
        es.step([&] { unit.setCaption(QStringLiteral("V/s")); });
}

void FunctionTabs::afe_gain_scroll_Change(int Index) {
    core::ErrorScope es("");
    es.step(
        [&] { afe_gain_text[size_t(Index)].setText(aeFuelText(afe_gain_scroll[size_t(Index)].value())); });
    es.step([&] { Gain_value_label[size_t(Index)].setCaption(QStringLiteral("ms")); });
}

void FunctionTabs::afe_rpm_scroll_Change(int Index) {
    core::ErrorScope es("");
    es.step([&] { afe_RPM_text[size_t(Index)].setText(aeRpmText(afe_rpm_scroll[size_t(Index)].value())); });
}

void FunctionTabs::afe_RPM_comp_scroll_Change(int Index) {
    core::ErrorScope es("");
    es.step([&] {
        afe_RPM_comp_text[size_t(Index)].setText(aeRpmFuelText(afe_RPM_comp_scroll[size_t(Index)].value()));
    });
}

void FunctionTabs::afe_sus_scroll_Change() {
    core::ErrorScope es("");
    const int v = afe_sus_scroll.value();
    es.step([&] { afe_sus_text.setText(QString::number(v)); });
    es.step([&] { Sustain_value_label.setCaption(aePulsesTimeText(v)); });
}

void FunctionTabs::AE_IG_scroll_Change() {
    core::ErrorScope es("");
    const int v = AE_IG_scroll.value();
    // Marked and written like its neighbours, so that an online box gets it too.
    es.step([&] { image::imageOf(AE_IG_scroll).edit(image::Field{45, 0, 4}, v, editEffects()); });
    es.step([&] { AE_IG_text.setText(aeIgnitionText(v)); });
    es.step([] {
        if (auto *link = ui::portIfInstalled<ui::RefreshPort>()) link->updateAll();
    });
}

void EngineTabs::Command1_Click() {
    if (auto *link = ui::portIfInstalled<ui::WindowPort>()) link->showMap3DWindow();
}

} // namespace settings
