// The crank geometry of the engine setup: the fine offset, the tooth checks of bytes 18
// and 20 before they are stored, and the angle texts and crank view that follow them.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitions.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "settings/EngineTabs.h"
#include "settings/RefreshRules.h"
#include "ui/WindowPort.h"

namespace settings {
namespace {

// What the tooth checks follow: the entry whose number byte 6 holds, since the full
// refresh shows the bars before it chooses that entry; the configuration in force when
// no entry carries the number.
struct ToothRules {
    double angle = 0;
    bool sequential = false;
    // Null when no configuration is chosen; the forbidden-tooth test is then skipped.
    const image::EngineConfigRow *entry = nullptr;
};

QString toothLimitMessage(int byte, bool sequential) {
    if (byte == 20)
        return sequential
                   ? QStringLiteral("You run sequential fuel. You can not select fuel to start later than 2 "
                                    "revs from missing pulse")
                   : QStringLiteral("You run semisequential fuel. You can not select fuel to start later "
                                    "than 1 rev from missing pulse");
    return sequential
               ? QStringLiteral("You run sequential mode. You can not select missing pulse later than 2 revs")
               : QStringLiteral(
                     "You run semisequential mode. You can not select missing pulse later than 1 rev");
}

bool sequentialNow() {
    return core::state().Sequential_fuel != 0;
}

} // namespace

// Returns false only after moving the bar to the limit, which means the value tested here is out
// of date and must not be stored. A forbidden tooth is reported but still accepted.
bool EngineTabs::Crank_teeth_accepted(int byte) {
    const core::CoreState &core = core::state();
    if (core.Starting_up) return true;
    SettingScroll &bar = tabs_.scroll.byIndex(byte);
    const int v = bar.value();
    // These rules in force are the fallback; the entry that byte 6 names replaces all three
    // together, so angle, mode and entry come from one configuration.
    ToothRules rules{image::settingsState().Crank_tooth_angle, sequentialNow(), chosenEntry()};
    const int count = Engine_setup_combo.listCount();
    if (const auto r = image::entryOfNumber(core.Engine_Config_Tab, count, image::imageOf(bar).byte(6))) {
        const image::EngineConfigRow &e = core.Engine_Config_Tab[size_t(*r)];
        rules = {image::toothAngle(e), image::sequentialFuel(e), &e};
    }
    // Without a tooth angle there is no limit to compute.
    if (const auto limit = image::toothLimit(rules.angle, rules.sequential); limit && v > *limit) {
        // The limit may be fractional while the bar holds whole teeth. With a limit of 18.6, a
        // value of 19 rounds to the same 19 and passes; with 18.5 the cut is 18, and 19 is moved
        // back.
        const int cut = int(core::roundHalfEven(*limit));
        if (cut != v) {
            core::messages().show(toothLimitMessage(byte, rules.sequential));
            bar.moveTo(cut);
            return false;
        }
    }
    // Only byte 18 has a forbidden-tooth test, so byte 20 is finished once its limit is checked.
    if (byte != 18) return true;
    const bool forbidden = rules.entry && image::forbiddenTooth(*rules.entry, v);
    core::ErrorScope es("");
    if (forbidden && core.Debug_mode)
        es.step([] {
            core::messages().show(
                QStringLiteral("This tooth with this crank sensor is FORBIDDEN TOOTH. Select a "
                               "tooth lower, and increase fine tune instead"));
        });
    // Set on each accepted value of byte 18, so the label disappears again when the user leaves
    // the forbidden tooth. The message above needs debug mode, the label does not.
    es.step([&] { Forbidden_tooth_label.setVisible(forbidden); });
    return true;
}

// Combines the tooth of byte 18, the angle per tooth and the fine offset. The text shows the angle
// plus 51, while the crank view is given the angle without that addition.
void EngineTabs::showCrankAngle() {
    core::ErrorScope es("");
    const double angle = crankAngle(tabs_.scroll.byIndex(18).value(),
                                    image::settingsState().Crank_tooth_angle, Crank_Offset_scroll.value());
    es.step([&] { MP_TDC_scroll_text.setText(core::formatNumber(angle + 51, QStringLiteral("0.0"))); });
    es.step([&] {
        if (auto *link = ui::portIfInstalled<ui::WindowPort>()) link->setCrankView(crankViewAngle(angle));
    });
}

void EngineTabs::Crank_teeth_texts(int byte) {
    core::ErrorScope es("");
    if (byte == 18) es.step([&] { showCrankAngle(); });
    const double toothAngle = image::settingsState().Crank_tooth_angle;
    if (toothAngle == 0) return; // no configuration applied: nothing to recommend
    es.step([&] {
        // The tooth is read from byte 18 even when byte 20 changed; only the constant differs.
        // Tooth 10 at 6 degrees gives 60 + 91 = 151 for byte 18 and 60 + 102 = 162 for byte 20,
        // each 360 more in sequential mode.
        const double r = tabs_.scroll.byIndex(18).value() * toothAngle + (byte == 18 ? 51 + 40 : 102) +
                         (sequentialNow() ? 360 : 0);
        Fuel_teeth_recomend.setCaption(QStringLiteral("Recomended: %1 deg").arg(int(core::roundHalfEven(r))));
    });
}

void EngineTabs::Crank_Offset_scroll_Change() {
    core::ErrorScope es("");
    const int v = Crank_Offset_scroll.value();
    // Stays empty when no entry is chosen or the lookup fails, and the offset is then stored
    // without a limit.
    std::optional<image::CrankOffsetLimit> limit;
    es.step([&] {
        if (const image::EngineConfigRow *e = chosenEntry()) limit = image::crankOffsetLimit((*e)[10]);
    });
    if (limit && v > limit->steps) {
        // The limited value runs this handler again and is stored there.
        es.step([&] { Crank_Offset_scroll.setValue(limit->steps); });
        es.step([&] {
            core::messages().show(QStringLiteral("Max fine tuning is %1deg, for a %2 cyl engine.")
                                      .arg(limit->degrees)
                                      .arg(limit->cylinders),
                                  platform::Buttons::Ok, platform::Icon::Critical);
        });
        // Here v is still the value above the limit, so going on would store it over the limited
        // one.
        return;
    }
    image::Image image = image::imageOf(Crank_Offset_scroll);
    // The offset is wider than a byte: the low eight bits go to byte 19 and the rest to the
    // two-bit field of byte 216. An offset of 300 is stored as 44 and 1. Both edits are needed,
    // since the full refresh joins the two bytes again to set the bar.
    es.step([&] { image.edit(image::Field{19, 0, 8}, v & 0xFF, image::effect::Mark); });
    es.step([&] { image.edit(image::Field{216, 6, 2}, v >> 8, image::effect::Edit); });
    es.step([&] { Crank_Offset_scroll_text.setText(image::displayText(19, v)); });
    es.step([&] { showCrankAngle(); });
}

} // namespace settings
