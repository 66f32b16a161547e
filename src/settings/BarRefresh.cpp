// Every single-byte and 16-bit setting of the window takes the image's value, in the
// window's order. Only a bar whose value changes runs its handler; a byte its bar cannot
// hold is refused and reported, never clamped.
#include "settings/BarRefresh.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/ShownImage.h"
#include "settings/FuelConsumptionText.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace settings {
namespace {

// The antispin bars (bytes 2000 and up) keep what they show.
constexpr int kLastRefreshedByte = 1023;

void showBars(KV_settings &kv, core::ErrorScope &es, int first, int last) {
    for (const ScrollSetting &s : scrollSettings())
        if (s.byte >= first && s.byte <= last) es.step([&] { kv.tabs().scroll.byIndex(s.byte).showImage(); });
}

// A stored index the list does not have is passed over: the list keeps its choice.
void showStoredIndex(BoundList &list) {
    if (list.imageField() < list.listCount()) list.showImage();
}

} // namespace

void BarRefresh::showSettingBars(core::ErrorScope &es, const std::function<void()> &mainBars) {
    KV_settings *kv = nullptr;
    es.step([&] { kv = &ui::form<KV_settings>(); });
    if (!kv) return;
    showBars(*kv, es, 0, 78);
    showFuelConsumption(es, true);
    showBars(*kv, es, 79, 79);
    for (int i : {80, 82})
        es.step([&] { kv->tabs().Show_16b_from_image(i); });
    showBars(*kv, es, 84, 91);
    // The main window's compensation bars (bytes 92..99) come here.
    mainBars();
    showBars(*kv, es, 100, kLastRefreshedByte);
}

void BarRefresh::showBoundControls() {
    KV_settings &kv = ui::form<KV_settings>();
    kv.Show_bound_controls();
    // The size and load lists have set the maps' counts and sensors.
    kv.outputs().Show_axis_grids();
}

void BarRefresh::showOptionButtons(core::ErrorScope &es) {
    ui::form<KV_settings>().Show_option_buttons(es);
}

void BarRefresh::showDigitalAndEngine(core::ErrorScope &es) {
    ui::form<KV_settings>().Show_digital_and_engine(es);
}

void BarRefresh::showCrankView(core::ErrorScope &es) {
    es.step([] { ui::form<KV_settings>().engine().showCrankAngle(); });
}

void BarRefresh::showMapLists(core::ErrorScope &es, MapLists lists) {
    KV_settings &kv = ui::form<KV_settings>();
    // Lists the map build has not filled yet keep what they show, as the other bound
    // controls do.
    auto show = [&](BoundList &list) {
        if (list.imageField() < list.listCount()) es.step([&] { list.showImage(); });
    };
    switch (lists) {
    case MapLists::Fuel:
        show(kv.FUEL_3D_MAP_Combo);
        show(kv.FUEL_3D_MAP_Size_Combo);
        break;
    case MapLists::IgnitionSize:
        show(kv.Ign_3D_MAP_Size_Combo);
        break;
    case MapLists::IgnitionLoad:
        show(kv.ig_pos_combo);
        break;
    }
}

void BarRefresh::turnWarningSliders(ui::WarningSliders which, bool falling) {
    ui::form<KV_settings>().functions().Turn_warning_sliders(which, falling);
}

void BarRefresh::showConditioningChecks(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    for (BoundCheck &check : kv.engine().ADG_check)
        es.step([&] { check.showImage(); });
}

void BarRefresh::showFuelCompLists(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    for (BoundList *list : {&kv.FUEL_2nd_MAP_Combo, &kv.FUEL_2nd_MAP_Function_Combo, &kv.FUEL_3rd_MAP_Combo})
        es.step([&] { showStoredIndex(*list); });
}

void BarRefresh::showIgnCompLists(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    for (BoundList *list : {&kv.ig_2nd_combo, &kv.ig_3rd_combo})
        es.step([&] { showStoredIndex(*list); });
}

int BarRefresh::fuelCompFunction() {
    return ui::form<KV_settings>().FUEL_2nd_MAP_Function_Combo.listIndex();
}

bool BarRefresh::closedLoopBoost() {
    return ui::form<KV_settings>().outputs().BoostControlPICheck.value() == 1;
}

QString BarRefresh::loadListText(LoadList list) {
    KV_settings &kv = ui::form<KV_settings>();
    switch (list) {
    case LoadList::Fuel3D:
        return kv.FUEL_3D_MAP_Combo.text();
    case LoadList::FuelComp1:
        return kv.FUEL_2nd_MAP_Combo.text();
    case LoadList::FuelComp2:
        return kv.FUEL_3rd_MAP_Combo.text();
    }
    return {};
}

void BarRefresh::showFuelConsumption(core::ErrorScope &es, bool withTime) {
    es.step([&] {
        auto &kv = ui::form<KV_settings>();
        const FuelConsumptionTexts texts =
            fuelConsumptionTexts(image::imageOf(kv.tabs().FuelConsump_label.byIndex(0)).bytes());
        kv.tabs().FuelConsump_label.byIndex(0).setCaption(texts.distance);
        kv.tabs().FuelConsump_label.byIndex(1).setCaption(texts.fuel);
        if (withTime) kv.tabs().FuelConsump_label.byIndex(2).setCaption(texts.time);
    });
}

} // namespace settings
