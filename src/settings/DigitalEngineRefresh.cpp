// The full refresh's last stretch on the tuning window: the RPM indicator, the engine
// configuration, the acceleration and mirror bars, the small lists, the digital outputs
// with their repairs, the error-code enables and counters, the idle frequency and the
// crank offset, in their fixed order. A repair that changes a byte marks it, so the
// next write carries it to the box.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/ByteDefinitions.h"
#include "image/ShownImage.h"
#include "link/BoxState.h"
#include "settings/FunctionTexts.h"
#include "settings/KV_settings.h"
#include "settings/RefreshRules.h"
#include "settings/RefreshSteps.h"

namespace settings {
namespace {

// Bytes whose setting bars are shown again here, once the lists they depend on are set.
constexpr int kAfterEngineBars[] = {17, 36, 37, 38, 40, 41, 42, 43};

using Repair = std::optional<uint8_t> (*)(uint8_t);

// One repair of each block's function byte, with its debug line.
RefreshStep repairBlocks(const ui::Control &on, Repair repair, const char *what) {
    return callStep([&on, repair, what] {
        image::Image image = image::imageOf(on);
        for (int n = 1; n <= 4; ++n) {
            const int b = digitalBlock(n);
            if (const std::optional<uint8_t> fixed = repair(uint8_t(image.byte(b)))) {
                image.edit(b, *fixed, 0);
                core::debugLog().write(QStringLiteral("Error in Digital %1 %2 setting").arg(n).arg(what));
            }
        }
    });
}

} // namespace

RefreshSteps KV_settings::digitalEngineSteps() {
    RefreshSteps steps;
    auto imageNow = [this] { return image::imageOf(tabs_.OK); };
    auto bars = [&](std::initializer_list<int> bytes) {
        for (int b : bytes)
            steps.push_back(showStep(tabs_.scroll.byIndex(b)));
    };
    steps.push_back(showStep(functions_.HScroll_RPMInd));
    steps.push_back(callStep([this] { engine_.Select_Engine_config_from_image(); }));
    for (image::ByteScroll *bar :
         {&functions_.afe_thr_scroll[0], &functions_.afe_gain_scroll[0], &functions_.afe_thr_scroll[1],
          &functions_.afe_gain_scroll[1], &functions_.afe_rpm_scroll[0], &functions_.afe_rpm_scroll[1],
          &functions_.afe_RPM_comp_scroll[0], &functions_.afe_RPM_comp_scroll[1], &functions_.afe_sus_scroll,
          &functions_.boost_limit_scroll, &functions_.rpm_openinj_scroll, &functions_.volt_openinj_scroll})
        steps.push_back(showStep(*bar));
    steps.push_back(showStep(outputs_.PWM2_Polarity_Opt[1]));
    steps.push_back(showStep(outputs_.PWM2_Polarity_Opt[0]));
    // These bars are not bound: their texts are written here, also when the bar stays.
    steps.push_back({&functions_.AE_IG_scroll, [this, imageNow] {
                         functions_.AE_IG_scroll.setValue(imageNow().byte(45) & 0x0F);
                         functions_.AE_IG_text.setText(aeIgnitionText(functions_.AE_IG_scroll.value()));
                     }});
    steps.push_back(showStep(Anti_lag_sensor_combo));
    steps.push_back(showStep(Lambda_Load_Combo));
    for (int b : kAfterEngineBars)
        bars({b});
    steps.push_back(repairBlocks(tabs_.OK, repairedDigitalFunction, "function"));
    for (BoundList &list : digital_combo)
        steps.push_back(showStep(list));
    // Before the map build has filled the function lists no output is known: the fan
    // temperature is kept, not zeroed.
    steps.push_back(callStep([this] {
        if (digital_combo[0].listCount() > 0) show_fan_scroll();
    }));
    steps.push_back(repairBlocks(tabs_.OK, repairedDigitalSensor, "sensor"));
    for (BoundList &list : Digital_sensor_combo)
        steps.push_back(showStep(list));
    steps.push_back(showStep(ae_combo));
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 4; ++k)
            bars({digitalBlock(n) + k});
    for (int b = 980; b <= 996; ++b)
        bars({b});
    for (BoundCheck &box : functions_.Err_Code_chk)
        steps.push_back(showStep(box));
    steps.push_back(callStep([this] { functions_.Show_error_counters(); }));
    steps.push_back({&functions_.Idle_control_Freq_scroll, [this, imageNow] {
                         functions_.Idle_control_Freq_scroll.setValue(
                             idleFrequencyCode(uint8_t(imageNow().byte(11))));
                         functions_.Idle_control_Freq_text.setText(
                             idleFrequencyText(functions_.Idle_control_Freq_scroll.value()));
                     }});
    steps.push_back({&engine_.Crank_Offset_scroll, [this, imageNow] {
                         engine_.Crank_Offset_scroll.setValue(
                             crankOffset(uint8_t(imageNow().byte(19)), uint8_t(imageNow().byte(216))));
                         engine_.Crank_Offset_scroll_text.setText(
                             image::displayText(19, engine_.Crank_Offset_scroll.value()));
                     }});
    return steps;
}

void KV_settings::Show_digital_and_engine(core::ErrorScope &es) {
    for (const RefreshStep &s : digitalEngineSteps())
        es.step(s.run);
}

void FunctionTabs::Show_error_counters() {
    const auto &box = boxlink::boxState();
    for (int b = kFirstCounterByte; b < kFirstCounterByte + kCounterBytes; ++b) {
        const uint8_t master = box.Error_counters_master[size_t(b)],
                      slave = box.Error_counters_slave[size_t(b)];
        Warning_label.byIndex(b).setCaption(QString::number(highCounter(master)));
        Warning_label_high.byIndex(b).setCaption(QString::number(lowCounter(master)));
        Warning_label_slave.byIndex(b).setCaption(QString::number(highCounter(slave)));
        Warning_label_high_slave.byIndex(b).setCaption(QString::number(lowCounter(slave)));
    }
}

} // namespace settings
