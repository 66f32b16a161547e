// The texts that show a bound bar's value. The full refresh writes them after putting
// the image's value on the bar, also where the bar already stood at that value.
#include "settings/KV_settings.h"

namespace settings {

void KV_settings::Bind_value_texts() {
    for (SettingScroll &bar : scroll)
        bar.showText = [this, b = bar.index()] { Show_setting_text(b); };
    for (int i : {0, 1}) {
        afe_thr_scroll[size_t(i)].showText = [this, i] { afe_thr_scroll_Change(i); };
        afe_gain_scroll[size_t(i)].showText = [this, i] { afe_gain_scroll_Change(i); };
        afe_rpm_scroll[size_t(i)].showText = [this, i] { afe_rpm_scroll_Change(i); };
        afe_RPM_comp_scroll[size_t(i)].showText = [this, i] { afe_RPM_comp_scroll_Change(i); };
    }
    afe_sus_scroll.showText = [this] { afe_sus_scroll_Change(); };
    HScroll_RPMInd.showText = [this] { HScroll_RPMInd_Change(); };
    boost_limit_scroll.showText = [this] { boost_limit_scroll_Change(); };
    volt_openinj_scroll.showText = [this] { volt_openinj_scroll_Change(); };
    rpm_openinj_scroll.showText = [this] { rpm_openinj_scroll_Change(); };
}

} // namespace settings
