#pragma once
// The tuning-settings window with engine configurations of the test's own making.
#include <initializer_list>
#include <utility>

#include "core/CoreState.h"
#include "diagnostics/KV_CrankView.h"
#include "image/EngineConfig.h"
#include "image/SettingsState.h"
#include "settings/SettingsFixture.h"

namespace testing_support {

class EngineConfigFixture : public SettingsFixture {
protected:
    // The tests bring their own entries.
    EngineConfigFixture() : SettingsFixture(EngineList::Empty) {}
    using Fields = std::initializer_list<std::pair<int, QString>>;
    // A configuration entry with these fields, appended to the table and the list.
    int addEntry(Fields fields) {
        auto &list = window().engine().Engine_setup_combo;
        const int row = list.listCount();
        image::EngineConfigRow &r = core().Engine_Config_Tab[size_t(row)];
        for (const auto &[f, text] : fields)
            r[size_t(f)] = text;
        list.addItem(image::engineConfigEntry(r));
        return row;
    }
    // A four-cylinder entry of `number` with `degrees` per tooth.
    int addEngine(int number, const QString &degrees, const QString &fuel, Fields more = {}) {
        const int row = addEntry({{10, "4 cyl"}, {12, QString::number(number)}, {18, degrees}, {7, fuel}});
        for (const auto &[f, text] : more)
            core().Engine_Config_Tab[size_t(row)][size_t(f)] = text;
        return row;
    }
    int crankView() { return ui::form<diagnostics::KV_CrankView>().CrankView_VScroll.value(); }
    QStringList messages() const { return fakes->messages->texts(); }
    void clearMessages() { fakes->messages->shown.clear(); }
    image::SettingsState &settingsState() { return image::settingsState(); }
};

} // namespace testing_support
