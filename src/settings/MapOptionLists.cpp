#include "settings/MapOptionLists.h"

#include <string_view>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/EngineConfig.h"
#include "image/OptionLists.h"
#include "settings/KV_settings.h"

namespace settings {
namespace {

ui::ComboBox &listOf(KV_settings &window, const char *name, int index) {
    for (ui::Control *c : window.controls())
        if (c->name() == QLatin1String(name) && c->index() == index)
            if (auto *list = dynamic_cast<ui::ComboBox *>(c)) return *list;
    core::fail(QStringLiteral("Object required"));
}

void fill(ui::ComboBox &list, const std::vector<QString> &entries) {
    list.clear();
    for (const QString &entry : entries)
        list.addItem(entry);
}

// The whole table is replaced, so rows of an earlier build never outlive their entries.
void fillEngineConfigs(KV_settings &window) {
    window.engine().Engine_setup_combo.clear();
    const image::EngineConfigs configs = image::readEngineConfigs();
    core::state().Engine_Config_Tab = configs.table;
    for (const QString &entry : configs.entries)
        window.engine().Engine_setup_combo.addItem(entry);
}

void setAnalogSyncCaptions(KV_settings &window) {
    const auto &captions = image::analogSyncCaptions();
    for (size_t i = 0; i < captions.size(); ++i)
        window.an_sync_check[i].setCaption(captions[i]);
}

} // namespace

void fillOptionLists(KV_settings &window, core::ErrorScope &es) {
    for (const image::OptionList &list : image::optionLists()) {
        const std::string_view name = list.name;
        // The captions come after the PWM and digital lists, before the fuel lists.
        if (name == "FUEL_3D_MAP_Combo") es.step([&] { setAnalogSyncCaptions(window); });
        es.step([&] { fill(listOf(window, list.name, list.index), list.entries); });
        // The engine list comes between the anti-lag and the ignition load lists.
        if (name == "Anti_lag_sensor_combo") es.step([&] { fillEngineConfigs(window); });
    }
}

} // namespace settings
