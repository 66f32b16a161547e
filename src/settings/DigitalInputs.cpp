// The digital inputs' functions: the texts and settings on other tabs that the chosen
// function takes over. Both handlers write the rev limit's caption, so it shows the
// choice of the one that ran last.
#include "core/ErrorScope.h"
#include "settings/DigitalRules.h"
#include "settings/TuningTabs.h"
#include "ui/Simple.h"

namespace settings {
namespace {

constexpr int kRevLimitCaption = 21;
constexpr int kPwmActivationCaption = 16;
// Ignition cut: "Cut off time:" and "TPS low limit".
constexpr int kIgnitionCutSettings[] = {189, 183};

} // namespace

void TuningTabs::Dig1_function_Click(int Index) {
    core::ErrorScope es(""); // a failing step is passed over, unreported
    const DigitalInputFunction f = digital1Function(Index);
    es.step([&] { siblings_.functionDescription(kRevLimitCaption).setCaption(f.revLimitCaption); });
    es.step([&] { Launch_controls_frame.setEnabled(true); });
}

void TuningTabs::Dig2_function_Click(int Index) {
    core::ErrorScope es("");
    const DigitalInputFunction f = digital2Function(Index);
    for (int option : {0, 2})
        es.step([&] { siblings_.autoTuneOption(option).setEnabled(!f.autoTuneByInput); });
    es.step([&] { siblings_.autoTuneByInputNote().setVisible(f.autoTuneByInput); });
    es.step([&] { siblings_.functionDescription(kRevLimitCaption).setCaption(f.revLimitCaption); });
    es.step([&] { siblings_.outputDescription(kPwmActivationCaption).setCaption(f.pwmActivationCaption); });
    for (int i : kIgnitionCutSettings) {
        es.step([&] { scroll_label.byIndex(i).setEnabled(f.ignitionCut); });
        es.step([&] { scroll.byIndex(i).setEnabled(f.ignitionCut); });
        es.step([&] { scroll_text.byIndex(i).setEnabled(f.ignitionCut); });
        es.step([&] { scroll_unit_label.byIndex(i).setEnabled(f.ignitionCut); });
    }
}

} // namespace settings
