// Launch and anti-lag (tab 0): the cut-off input and its direction. The direction is
// not the user's: it follows the chosen input's sensor, so that a higher temperature
// always lies to the right of byte 177's bar.
#include <array>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/FunctionTabs.h"
#include "ui/RefreshPort.h"

namespace settings {

void FunctionTabs::AntiLag_ExtraAir_selection_Click(int Index) {
    core::ErrorScope es("");
    // The group has stored bit 6 of byte 182; the bar keeps its value.
    es.step([&] {
        SettingScroll &bar = tabs_.scroll.byIndex(177);
        const int v = bar.value();
        if (Index == 1)
            bar.setRange(255, 0);
        else
            bar.setRange(0, 255);
        bar.setValue(v);
    });
    es.step([&] { markAndWrite({177, 182}); });
}

} // namespace settings
