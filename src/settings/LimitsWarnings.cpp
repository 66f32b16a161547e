// The RPM indicator and the hidden mirrors of bytes 23, 19 and 18 on the limits tab.
// The mirrors' frames are never shown: only the full refresh moves their bars, so they
// store the very value they were set from.
#include "core/ErrorScope.h"
#include "settings/FunctionTabs.h"
#include "settings/FunctionTexts.h"
#include "settings/ScrollTable.h"

namespace settings {
namespace {

constexpr int kEnter = 13;
constexpr int kRpmTextLength = 5;

void showBoost(int v, ui::TextBox &text, ui::Label &unit) {
    core::ErrorScope es("");
    const std::optional<SettingText> shown = boostInputText(v);
    if (!shown) return;
    es.step([&] { text.setText(shown->text); });
    es.step([&] { unit.setCaption(shown->unit.value_or(QString())); });
}

} // namespace

void FunctionTabs::HScroll_RPMInd_Change() {
    gear_shift.setText(rpmIndicatorText(HScroll_RPMInd.value()));
}

void FunctionTabs::gear_shift_KeyPress(int &KeyAscii) {
    if (KeyAscii == kEnter) {
        if (gear_shift.text().isEmpty()) return;
        if (const std::optional<QString> limited = limitedRpmText(gear_shift.text()))
            gear_shift.setText(*limited);
        // The typed speed is stored as the bar stores its own moves; the box then shows
        // the speed the byte holds.
        HScroll_RPMInd.setValue(rpmIndicatorValue(gear_shift.text()));
        gear_shift.setText(rpmIndicatorText(HScroll_RPMInd.value()));
        return;
    }
    if (gear_shift.text().size() >= kRpmTextLength) KeyAscii = 0;
}

void FunctionTabs::boost_limit_scroll_Change() {
    showBoost(boost_limit_scroll.value(), boost_limit_text, boost_limit_unit_label);
}

void FunctionTabs::volt_openinj_scroll_Change() {
    showBoost(volt_openinj_scroll.value(), volt_openinj_text, volt_openinj_unit_label);
}

void FunctionTabs::rpm_openinj_scroll_Change() {
    rpm_openinj_text.setText(aeRpmText(rpm_openinj_scroll.value()));
}

ui::Label &FunctionTabs::scrollLabel(int index) {
    for (ui::Label &l : scroll_label_rows)
        if (l.index() == index) return l;
    return tabs_.scroll_label.byIndex(index);
}

} // namespace settings
