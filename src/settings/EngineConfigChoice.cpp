// Applying an engine configuration: byte 6, the crank geometry, the fuel mode and every
// text that follows from the entry; and the full refresh's choice of the entry of byte 6.
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/EngineTabs.h"
#include "settings/GuideLevels.h"
#include "ui/RefreshPort.h"

namespace settings {

// Hooks the guide and the tooth check onto controls of the other tab group, so this object must
// live as long as those controls can fire. The accept hooks set here for bytes 18 and 20 are the
// ones checkAndShowTeeth later calls by hand.
EngineTabs::EngineTabs(ui::Form &form, TuningTabs &tabs) : TabGroup(form, tabs), window_(form) {
    attachShortcuts();
    for (int level = 1; level <= kGuideLevels; ++level)
        guideList(level).onClick = [this, level] { Guide_step(level); };
    for (int byte : {18, 20})
        tabs_.scroll.byIndex(byte).accept = [this, byte] { return Crank_teeth_accepted(byte); };
}

// Null when nothing is selected (index -1) or when the index lies past the list or the table.
// Otherwise the pointer leads into the shared table, which keeps ownership.
const image::EngineConfigRow *EngineTabs::chosenEntry() const {
    const int r = Engine_setup_combo.listIndex();
    if (r < 0 || r >= Engine_setup_combo.listCount() || r >= image::kEngineConfigRows) return nullptr;
    return &core::state().Engine_Config_Tab[size_t(r)];
}

// Levels 1 to 8 are lists of the other tab group. Every other number, kGuideResult among them,
// falls to Car_Example, so a wrong level raises no error.
ui::ComboBox &EngineTabs::guideList(int level) {
    switch (level) {
    case 1:
        return tabs_.Cylinder_info;
    case 2:
        return tabs_.Ignition_type;
    case 3:
        return tabs_.Fuel_system;
    case 4:
        return tabs_.Crank_sensor;
    case 5:
        return tabs_.Cam_sensor;
    case 6:
        return tabs_.Cam2_sensor;
    case 7:
        return tabs_.TDC_sensor;
    case 8:
        return tabs_.Firing_order;
    default:
        return Car_Example;
    }
}

void EngineTabs::showTexts(const image::EngineConfigRow &e) {
    core::ErrorScope es("");
    es.step([&] { Cylinder_info_txt.setText(e[11]); });
    es.step([&] { Extra_info_txt.setText(e[25]); });
    // The fields of a pair are not neighbours: ignition takes 16 and 21, fuel 20 and 22.
    es.step([&] { tabs_.Ign_Channel_order_info_txt[0].setText(e[16]); });
    es.step([&] { tabs_.Ign_Channel_order_info_txt[1].setText(e[21]); });
    es.step([&] { tabs_.Fuel_Channel_order_info_txt[0].setText(e[20]); });
    es.step([&] { tabs_.Fuel_Channel_order_info_txt[1].setText(e[22]); });
    es.step([&] { tabs_.FW_info_txt.setText(e[19]); });
}

// Without an entry only the lists change: they are cleared, while the frame's caption and the
// texts stay as they were.
void EngineTabs::showEntry(const image::EngineConfigRow *e) {
    core::ErrorScope es("");
    core::CoreState &core = core::state();
    // The guide's steps stay idle while its lists are filled.
    core.Init_Tabs_running = true;
    for (int level = 1; level <= kGuideResult; ++level)
        es.step([&] {
            // Clearing first leaves the entry's value as the only item, which is why index 0 is
            // the right one to select.
            ui::ComboBox &list = guideList(level);
            list.clear();
            if (!e) return;
            list.addItem((*e)[size_t(guideLevel(level).field)]);
            list.setListIndex(0);
        });
    if (e) {
        es.step([&] {
            tabs_.Engine_Config_frame.setCaption("Engine configuration.  Current selection: " +
                                                 image::exampleCaption(*e));
        });
        es.step([&] { showTexts(*e); });
    }
    // Set to false outright, not back to its earlier value, so a caller cannot keep the flag
    // raised across this call.
    core.Init_Tabs_running = false;
}

// Stores the entry's number and tooth angle first, then shows the entry, then checks the crank
// bytes. Without a valid entry the number, angle and fuel mode stay, the lists are emptied, and
// the checks and refresh still run.
void EngineTabs::Engine_setup_combo_Click() {
    core::ErrorScope es("");
    core::CoreState &core = core::state();
    const image::EngineConfigRow *e = chosenEntry();
    ui::RefreshPort *link = ui::portIfInstalled<ui::RefreshPort>();
    if (e) {
        // A full write carries the number: no mark, no fast write, no undo snapshot.
        es.step([&] {
            if (const auto n = image::configNumber(*e))
                image::imageOf(Engine_setup_combo).edit(6, uint8_t(*n), 0);
        });
        // Has to precede the tooth checks below, which would otherwise work with the previous
        // entry's angle.
        es.step([&] { image::settingsState().Crank_tooth_angle = image::toothAngle(*e); });
    }
    es.step([&] { showEntry(e); });
    es.step([&] { Crank_angle_example_label.setCaption(QString()); });
    if (e)
        es.step([&] {
            const bool sequential = image::sequentialFuel(*e);
            // The flag is a number, with -1 for true.
            core.Sequential_fuel = sequential ? -1 : 0;
            if (link)
                link->showFuelMode(sequential ? QStringLiteral("Sequential fuel")
                                              : QStringLiteral("NOTICE!\r\nSemi sequential fuel"),
                                   sequential ? QStringLiteral("Sequential fuel")
                                              : QStringLiteral("Semi sequential fuel"));
        });
    // Both crank settings are checked against the new geometry and redrawn.
    for (int byte : {18, 20})
        es.step([&] { checkAndShowTeeth(byte); });
    es.step([&] { Engine_Config_OK.setEnabled(true); });
    es.step([&] {
        if (link) link->updateFuelHpLabel();
    });
    // Comes last, so the refresh finds the number, the angle and the checked crank bytes already
    // stored.
    es.step([&] {
        if (link) link->updateAll();
    });
}

// The hook is called directly because the geometry changed, not the bar. A false answer ends the
// work here; a bar without a hook goes straight to its store.
void EngineTabs::checkAndShowTeeth(int byte) {
    SettingScroll &bar = tabs_.scroll.byIndex(byte);
    if (bar.accept && !bar.accept()) return; // the cut value has been stored and shown
    tabs_.scroll_Change(byte);
}

void EngineTabs::Select_Engine_config_from_image() {
    core::ErrorScope es("");
    // Read once before the loop, since picking an entry can itself write byte 6.
    const int byte6 = image::imageOf(Engine_setup_combo).byte(6);
    const int count = Engine_setup_combo.listCount();
    const auto &table = core::state().Engine_Config_Tab;
    // Every entry of the number is selected in turn: the last one ends chosen.
    for (int r = 0; r < std::min(count, image::kEngineConfigRows); ++r)
        if (image::carriesNumber(table[size_t(r)], byte6))
            es.step([&] { Engine_setup_combo.setListIndex(r); });
    // Without a match the list keeps its earlier selection and the user is told the number.
    if (!image::entryOfNumber(table, count, byte6))
        es.step([&] {
            core::messages().show("The selected Engine configuration " + QString::number(byte6) +
                                  " is not verified in current RX-20/30");
        });
}

} // namespace settings
