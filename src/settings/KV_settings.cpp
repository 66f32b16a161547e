#include "settings/KV_settings.h"

#include <unordered_set>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/SettingsState.h"
#include "settings/PresetList.h"
#include "ui/Env.h"
#include "ui/RefreshPort.h"
#include "ui/WindowPort.h"

namespace settings {

KV_settings::KV_settings() : ui::Form("KV_settings") {
    buildControls();
    Bind_value_texts();
    setCaption("Tuning settings");
    move(0, 0, 12255, 7875);
    tabs_.designCharts();
    tabs_.OK.onClick = [this] { OK_Click(); };
    pagesByCtrlTab = &tabs_.KV_Settings_SSTab;
}

void KV_settings::Show_bound_controls() {
    // A value a control cannot show leaves it as it was, unreported: the steps that will
    // own these controls report their own failures.
    core::ErrorScope es("");
    for (const auto &[bar, bound, list] : boundShows()) {
        if (bar && bar->binding().bound()) {
            if (bar->inRange(bar->imageValue())) es.step([bar] { bar->showImage(); });
        } else if (bound && bound->field().byte >= 0) {
            if (!list || bound->imageField() < list->listCount()) es.step([bound] { bound->showImage(); });
        }
    }
}

const std::vector<KV_settings::BoundShow> &KV_settings::boundShows() {
    if (boundShowsFor_ == controls().size()) return boundShows_;
    // The later steps show theirs in their own order.
    std::unordered_set<const ui::Control *> later;
    for (const RefreshSteps &steps : {optionSteps(), digitalEngineSteps()})
        for (const RefreshStep &s : steps)
            later.insert(s.shows);
    boundShows_.clear();
    for (ui::Control *c : controls()) {
        // The setting bars are the scroll step's, shown in its own order.
        if (dynamic_cast<SettingScroll *>(c) || later.contains(c)) continue;
        const BoundShow show{dynamic_cast<image::ByteScroll *>(c), dynamic_cast<BoundControl *>(c),
                             dynamic_cast<BoundList *>(c)};
        if (show.bar || show.bound) boundShows_.push_back(show);
    }
    boundShowsFor_ = controls().size();
    return boundShows_;
}

void KV_settings::Form_Load() {
    // Loaded hidden at start-up; the first showing opens on "Engine setup".
    tabs_.KV_Settings_SSTab.setTab(11);
    // Hidden from the start, not only from the first activation: "not used" is never
    // shown and "Development" waits for the development mode.
    tabs_.KV_Settings_SSTab.setTabVisible(4, false);
    tabs_.KV_Settings_SSTab.setTabVisible(kDevelopmentTab, false);
}

void KV_settings::Form_Activate() {
    core::ErrorScope es(""); // the shell reports nothing
    es.step([&] { tabs_.Show_Right_Settings(); });
    es.step([&] { tabs_.Settings_Language(); });
    es.step([&] { tabs_.Fuel_Load_axis_selected = 0; });
    es.step([&] { fillPresetList(tabs_.Mod_combo); });
    es.step([&] {
        const int chosen = core::state().User_Preset_index;
        if (chosen >= 0) tabs_.Mod_combo.setListIndex(chosen);
    });
}

bool KV_settings::Form_QueryUnload() {
    if (core::state().Exiting) return true;
    // Hidden, not closed: tab, lists and development mode stay for the whole run.
    hide();
    return false;
}

void KV_settings::Form_KeyDown(int keyCode, int shift, bool) {
    constexpr int kEscape = 27;
    if (keyCode == kEscape && shift == 0) ui::forms().close(*this);
}

void KV_settings::OK_Click() {
    core::ErrorScope es("");
    ui::RefreshPort *refresh = ui::portIfInstalled<ui::RefreshPort>();
    ui::WindowPort *windows = ui::portIfInstalled<ui::WindowPort>();
    es.step([&] {
        if (refresh) refresh->updateTabs();
    });
    es.step([&] {
        if (refresh) refresh->updateAll();
    });
    es.step([&] { hide(); });
    es.step([&] {
        if (windows) windows->showMainWindow();
    });
}

void KV_settings::Siblings::Update_Digital_chart() {
    window_.outputs_.Update_Digital_chart();
}
void KV_settings::Siblings::Crank_teeth_texts(int byte) {
    window_.engine_.Crank_teeth_texts(byte);
}
void KV_settings::Siblings::Show_Narrow_Setting_frame() {
    window_.functions_.Show_Narrow_Setting_frame();
}
ui::TextBox &KV_settings::Siblings::loadStepText(int map) {
    return window_.outputs_.d_3D_MAP_text[size_t(map)];
}
ui::Label &KV_settings::Siblings::loadStepUnit(int map) {
    return window_.outputs_.d_3D_MAP_unit_label[size_t(map)];
}
ui::Label &KV_settings::Siblings::functionDescription(int index) {
    return window_.functions_.Description_label.byIndex(index);
}
ui::Label &KV_settings::Siblings::outputDescription(int index) {
    return window_.outputs_.Description_label.byIndex(index);
}
ui::Control &KV_settings::Siblings::autoTuneOption(int index) {
    return window_.functions_.AutoTune_option.byIndex(index);
}
ui::Control &KV_settings::Siblings::autoTuneByInputNote() {
    return window_.functions_.Dig2_AutoTune_lable.byIndex(0);
}

} // namespace settings
