// The full refresh's PWM steps on the tuning window: the PWM2 fuel-correction table,
// the PWM options with the repair of the maps' load fields, and the load lists.
#include <array>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/PwmFuelCorrCells.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/BarRefresh.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace settings {
namespace {

constexpr int kDutyCol = 0;
constexpr int kPwmFuelCol = 1;
constexpr int kLastLoad = 8;

// The load field of each PWM map and the label of its repair.
struct LoadField {
    image::Field field;
    int map;
};
constexpr LoadField kLoadFields[] = {{{186, 0, 4}, 1}, {{186, 4, 4}, 2}, {{187, 0, 4}, 3}, {{187, 4, 4}, 4}};

} // namespace

void BarRefresh::showPwm2FuelCorr(core::ErrorScope &es) {
    if (!image::pwm2::placed()) return;
    KV_settings &kv = ui::form<KV_settings>();
    ui::Grid &g = kv.outputs().PWM2_FuelCorr_grid;
    image::Image img = image::imageOf(g);
    const image::MapBlock block = image::pwm2::block();
    std::array<uint8_t, image::pwm2::kRows> steps{};
    for (int r = 1; r <= image::pwm2::kRows; ++r)
        steps[size_t(r - 1)] = uint8_t(img.byte(block.loadStep(r)));
    const image::pwm2::DutyAxis axis = image::pwm2::dutyAxis(steps);
    auto &shown = image::settingsState().CardByte_shown_value;
    for (int r = 1; r <= image::pwm2::kRows; ++r)
        es.step([&] {
            const size_t k = size_t(r - 1);
            const int step = block.loadStep(r);
            if (axis.steps[k] != steps[k]) img.edit(step, axis.steps[k], 0);
            g.setTextMatrix(r, kDutyCol, axis.texts[k]);
            shown[size_t(step)] = core::Comma_val(axis.texts[k]);
        });
    if (axis.corrected)
        es.step([] {
            core::messages().show(QStringLiteral(
                "Some errors in PWM2 extra fuel table was automatically corrected. Check and save the file"));
        });
    for (int r = 1; r <= image::pwm2::kRows; ++r)
        es.step([&] {
            g.setTextMatrix(r, kPwmFuelCol,
                            image::pwm2::correctionText(uint8_t(img.byte(block.cellByte(r, 1)))));
        });
}

void BarRefresh::showPwmOptions(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    image::Image img = image::imageOf(kv.outputs().BoostControlPICheck);
    es.step([&] { kv.outputs().BoostControlPICheck.showImage(); });
    // A load field beyond the lists' entries: 8 stays (its list refuses it below).
    for (const LoadField &l : kLoadFields)
        es.step([&] {
            if (img.field(l.field) <= kLastLoad) return;
            img.edit(l.field, 0, 0);
            if (core::hasDebugLog())
                core::debugLog().write(QStringLiteral("Error in PWM%1 signal selection setting").arg(l.map));
        });
    for (auto *options : {&kv.outputs().PWM2_Highspeed_Opt, &kv.outputs().PWM4_Highspeed_Opt,
                          &kv.outputs().PWM2_FuelCorr_Opt})
        for (BoundOption &o : *options)
            es.step([&] { o.showImage(); });
    // The table's size is fixed: its count bytes are set (marked where they change).
    if (image::pwm2::placed())
        es.step([&] {
            const image::MapBlock block = image::pwm2::block();
            img.edit(block.base, uint8_t(block.cols), 0);
            img.edit(block.rowCountByte(), uint8_t(block.rows), 0);
        });
}

void BarRefresh::showPwmLists(core::ErrorScope &es) {
    KV_settings &kv = ui::form<KV_settings>();
    // Lists the map build has not filled yet keep what they show; a filled list refuses
    // an index it lacks.
    for (BoundList &list : kv.pwm_combo)
        if (list.listCount() > 0) es.step([&] { list.showImage(); });
}

int BarRefresh::pwmFunction(int k) {
    return ui::form<KV_settings>().pwm_combo.byIndex(k).listIndex();
}

} // namespace settings
