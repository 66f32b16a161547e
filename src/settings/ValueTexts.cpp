// The texts that show a bound bar's value. The full refresh writes them after putting
// the image's value on the bar, also where the bar already stood at that value.
#include "settings/KV_settings.h"

namespace settings {

void KV_settings::Bind_value_texts() {
    for (SettingScroll &bar : tabs_.scroll)
        bar.showText = [this, b = bar.index()] { tabs_.Show_setting_text(b); };
    for (int i : {0, 1}) {
        functions_.afe_thr_scroll[size_t(i)].showText = [this, i] { functions_.afe_thr_scroll_Change(i); };
        functions_.afe_gain_scroll[size_t(i)].showText = [this, i] { functions_.afe_gain_scroll_Change(i); };
        functions_.afe_rpm_scroll[size_t(i)].showText = [this, i] { functions_.afe_rpm_scroll_Change(i); };
        functions_.afe_RPM_comp_scroll[size_t(i)].showText = [this, i] {
            functions_.afe_RPM_comp_scroll_Change(i);
        };
    }
    functions_.afe_sus_scroll.showText = [this] { functions_.afe_sus_scroll_Change(); };
    functions_.HScroll_RPMInd.showText = [this] { functions_.HScroll_RPMInd_Change(); };
    functions_.boost_limit_scroll.showText = [this] { functions_.boost_limit_scroll_Change(); };
    functions_.volt_openinj_scroll.showText = [this] { functions_.volt_openinj_scroll_Change(); };
    functions_.rpm_openinj_scroll.showText = [this] { functions_.rpm_openinj_scroll_Change(); };
}

} // namespace settings
