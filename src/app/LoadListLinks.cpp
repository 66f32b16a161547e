#include "app/LoadListLinks.h"

#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace app {

mainwin::LoadListEntries LoadListLinks::entries() const {
    mainwin::LoadListEntries e;
    // A window not loaded yet has chosen nothing.
    if (!ui::forms().loaded<settings::KV_settings>()) return e;
    auto &kv = ui::form<settings::KV_settings>();
    for (int n = 1; n <= 4; ++n)
        e.pwm[size_t(n - 1)] = kv.pwm_combo[n].listIndex();
    e.ignition2nd = kv.ig_2nd_combo.listIndex();
    return e;
}

} // namespace app
