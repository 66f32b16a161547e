// Every value text of the tuning window follows the image after a full refresh,
// whatever its bar showed before: a bar already at the value raises no Change, yet its
// text is written.
#include "core/Numbers.h"
#include "image/ByteDefinitions.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "mainwin/MainWindowParts.h"
#include "settings/FunctionTexts.h"
#include "settings/RefreshRules.h"
#include "settings/ScrollTable.h"
#include "settings/SettingsFixture.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::SettingsFixture;

// The tests write bytes straight into the image, run Update_All and compare each box with the text
// that its rule function gives for the byte. The helpers come in pairs: putSettings with
// expectSettingTexts for the table-driven settings, otherTexts with expectOtherTexts for the boxes
// that have rules of their own.
class ValueTexts : public SettingsFixture {
protected:
    mainwin::MainWindowParts main() { return {}; }
    // Returns a reference into the shared image, so an assignment changes CardBytes alone.
    // CardByte_marks is not touched, and no control learns of the value before the next refresh.
    uint8_t &byte(int b) { return image::imageState().CardBytes[size_t(b)]; }

    // The refreshed settings whose bar can hold `pick` of its range.
    template <class Pick> void putSettings(Pick pick) {
        for (const settings::ScrollSetting &s : settings::scrollSettings()) {
            // expectSettingTexts skips by the same condition. Keep the two alike, or a byte gets
            // written without its text being checked.
            if (s.byte > 1023 || s.shown == settings::Shown::NotRebuilt) continue;
            // A setting may list its min above its max, so the ends are sorted first. With min 20
            // and max 5, lo is 5 and hi is 20; the middle pick gives 12, while a pick of 255 falls
            // outside and the byte keeps its earlier value.
            const int lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
            const int v = pick(lo, hi);
            if (v >= lo && v <= hi) byte(s.byte) = uint8_t(v);
        }
    }
    // Overwrites the texts but leaves the bars where they are. The next refresh then sets each bar
    // to the value it already has, and a text written only on Change would still read "stale".
    void staleTexts() {
        auto &w = window();
        for (const settings::ScrollSetting &s : settings::scrollSettings())
            w.tabs().scroll_text.byIndex(s.byte).setText("stale");
        for (ui::TextBox *t : otherTexts())
            t->setText("stale");
    }
    // Has to name the same boxes as the rows in expectOtherTexts. One left out here would keep its
    // good text from the first refresh, and the second pass would prove nothing about it.
    std::vector<ui::TextBox *> otherTexts() {
        auto &w = window();
        return {&w.functions().afe_thr_text[0],        &w.functions().afe_thr_text[1],
                &w.functions().afe_gain_text[0],       &w.functions().afe_gain_text[1],
                &w.functions().afe_RPM_text[0],        &w.functions().afe_RPM_text[1],
                &w.functions().afe_RPM_comp_text[0],   &w.functions().afe_RPM_comp_text[1],
                &w.functions().afe_sus_text,           &w.functions().gear_shift,
                &w.functions().rpm_openinj_text,       &w.functions().AE_IG_text,
                &w.functions().Idle_control_Freq_text, &w.engine().Crank_Offset_scroll_text};
    }
    void expectSettingTexts() {
        auto &w = window();
        for (const settings::ScrollSetting &s : settings::scrollSettings()) {
            if (s.byte > 1023 || s.shown == settings::Shown::NotRebuilt) continue;
            SCOPED_TRACE(s.byte);
            const int v = byte(s.byte);
            // Values outside the bar's range, and settings for which settingText returns nothing,
            // have no text to compare and are passed over.
            if (!w.tabs().scroll.byIndex(s.byte).inRange(v)) continue;
            const auto expected = settings::settingText(s, v);
            if (!expected) continue;
            // The bar is checked along with its text; both control arrays are indexed by the image
            // byte number.
            EXPECT_EQ(w.tabs().scroll.byIndex(s.byte).value(), v);
            EXPECT_EQ(w.tabs().scroll_text.byIndex(s.byte).text().toStdString(),
                      expected->text.toStdString());
        }
    }
    void expectOtherTexts() {
        auto &w = window();
        // `raw` is the position the bar should take, which is not always the whole byte: the
        // ignition row uses the low four bits of byte 45, the idle row a code derived from byte
        // 11, and the crank offset combines bytes 19 and 216. The byte numbers follow no pattern
        // between index 0 and index 1, so take them from the rows.
        const struct {
            const ui::ScrollBar &bar;
            int raw;
            ui::TextBox &text;
            QString expected;
        } rows[] = {
            {w.functions().afe_thr_scroll[0], byte(31), w.functions().afe_thr_text[0],
             settings::aeThresholdText(byte(31))},
            {w.functions().afe_thr_scroll[1], byte(24), w.functions().afe_thr_text[1],
             settings::aeThresholdText(byte(24))},
            {w.functions().afe_gain_scroll[0], byte(32), w.functions().afe_gain_text[0],
             settings::aeFuelText(byte(32))},
            {w.functions().afe_gain_scroll[1], byte(25), w.functions().afe_gain_text[1],
             settings::aeFuelText(byte(25))},
            {w.functions().afe_rpm_scroll[0], byte(26), w.functions().afe_RPM_text[0],
             settings::aeRpmText(byte(26))},
            {w.functions().afe_rpm_scroll[1], byte(28), w.functions().afe_RPM_text[1],
             settings::aeRpmText(byte(28))},
            {w.functions().afe_RPM_comp_scroll[0], byte(27), w.functions().afe_RPM_comp_text[0],
             settings::aeRpmFuelText(byte(27))},
            {w.functions().afe_RPM_comp_scroll[1], byte(29), w.functions().afe_RPM_comp_text[1],
             settings::aeRpmFuelText(byte(29))},
            {w.functions().afe_sus_scroll, byte(33), w.functions().afe_sus_text, QString::number(byte(33))},
            {w.functions().HScroll_RPMInd, byte(34), w.functions().gear_shift,
             settings::rpmIndicatorText(byte(34))},
            {w.functions().rpm_openinj_scroll, byte(18), w.functions().rpm_openinj_text,
             settings::aeRpmText(byte(18))},
            {w.functions().AE_IG_scroll, byte(45) & 0x0F, w.functions().AE_IG_text,
             settings::aeIgnitionText(byte(45) & 0x0F)},
            {w.functions().Idle_control_Freq_scroll, settings::idleFrequencyCode(byte(11)),
             w.functions().Idle_control_Freq_text,
             settings::idleFrequencyText(settings::idleFrequencyCode(byte(11)))},
            {w.engine().Crank_Offset_scroll, settings::crankOffset(byte(19), byte(216)),
             w.engine().Crank_Offset_scroll_text,
             image::displayText(19, settings::crankOffset(byte(19), byte(216)))},
        };
        for (const auto &r : rows) {
            SCOPED_TRACE(r.text.name().toStdString());
            // A byte its bar cannot hold is refused: the text stays.
            if (!r.bar.inRange(r.raw)) continue;
            EXPECT_EQ(r.text.text().toStdString(), r.expected.toStdString());
        }
    }
};

TEST_F(ValueTexts, EveryTextFollowsTheImageWhateverTheBarShowedBefore) {
    const struct {
        const char *name;
        int (*pick)(int lo, int hi);
    } values[] = {
        {"0", [](int, int) { return 0; }},
        {"1", [](int, int) { return 1; }},
        {"middle", [](int lo, int hi) { return (lo + hi) / 2; }},
        {"255", [](int, int) { return 255; }},
    };
    // The order matters: each value starts with the bars where the one before left them, so the
    // first refresh of a round meets bars at another position.
    for (const auto &v : values) {
        SCOPED_TRACE(v.name);
        // Goes before the loop below, which overrides the bytes it lists with picks from the full
        // 0 to 255. The middle pick puts 127 there, and byte 45 then gives 127 & 0x0F = 15 for the
        // ignition text.
        putSettings(v.pick);
        // The AE bars and the others with texts of their own.
        for (int b : {11, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 45})
            byte(b) = uint8_t(v.pick(0, 255));
        main().Update_All();
        expectSettingTexts();
        expectOtherTexts();
        // Again with every bar already at its value.
        staleTexts();
        main().Update_All();
        expectSettingTexts();
        expectOtherTexts();
    }
}

TEST_F(ValueTexts, ABarAtItsFirstPositionShowsTheZeroByte) {
    // A new window's bars stand at 0; an image of zeros moves none of them.
    const struct {
        // A null text means that the box is compared with settingText alone. The written-out texts
        // pin the rule itself, since otherwise both sides would come from the same function.
        int byte, value;
        const char *text;
    } rows[] = {{79, 0, "0.816"}, {17, 0, "3250"},   {17, 255, "16000"}, {84, 0, nullptr},  {132, 0, nullptr},
                {91, 0, nullptr}, {176, 0, nullptr}, {214, 0, nullptr},  {217, 0, nullptr}, {18, 0, nullptr}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.byte);
        byte(r.byte) = uint8_t(r.value);
        main().Update_All();
        const std::string shown = window().tabs().scroll_text.byIndex(r.byte).text().toStdString();
        // Checked on its own, because an empty box would equal an empty rule text and pass the
        // comparison further down.
        EXPECT_FALSE(shown.empty());
        // scrollSetting's result is dereferenced unchecked, so each row has to name a byte that
        // has a scroll setting.
        const auto rule = settings::settingText(*settings::scrollSetting(r.byte), r.value);
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(shown, rule->text.toStdString());
        if (r.text) {
            EXPECT_EQ(shown, r.text);
        }
    }
}

TEST_F(ValueTexts, TheResolutionsShowTheStepEveryPointHas) {
    auto &w = window();
    main().Init_Tabs(); // the size lists give the blocks their counts
    main().Update_All();
    const image::MapBlock fuel = image::fuelMapBlock();
    ASSERT_GT(fuel.cols, 1);
    // Step 8 is to show as "500" with the bar at 4: the bar holds half the step, and one step is
    // 62.5 rpm. By the same scale the ignition map's step of 4 reads "250".
    for (int r = 1; r <= fuel.cols; ++r)
        byte(fuel.rpmStep(r)) = 8;
    for (int r = 1; r <= fuel.rows; ++r)
        byte(fuel.loadStep(r)) = 8;
    byte(fuel.loadStep(1)) = 0; // where the axis starts, not its resolution
    const image::MapBlock ign = image::ignitionMapBlock();
    byte(ign.rpmStep(1)) = 4; // steps that differ have no one resolution
    for (int r = 2; r <= ign.cols; ++r)
        byte(ign.rpmStep(r)) = 8;
    // A linear load sensor in bar: step 8 is 8 x 128 raw.
    const int slot = image::settingsState().Slot_Fuel_load;
    logging::state().an_sel[size_t(slot)] = 7;
    testing_support::setLinearSensor(7, "LIN", "0.001", "0");
    logging::state().Log_Sens_Def_Tab[7][4] = "bar";
    // Cleared right before the refresh under test, so a mark found at the end can only come from
    // it and not from the setup.
    image::imageState().CardByte_marks.fill(0);
    main().Update_All();
    EXPECT_EQ(w.outputs().d_3D_RPM_scroll[0].value(), 4);
    EXPECT_EQ(w.outputs().d_3D_RPM_text[0].text().toStdString(), "500");
    EXPECT_EQ(w.outputs().d_3D_MAP_scroll[0].value(), 4);
    EXPECT_EQ(
        w.outputs().d_3D_MAP_text[0].text().toStdString(),
        core::formatNumber(logging::loadStepValue(logging::state(), slot, 8).value(), "0.00").toStdString());
    // The expected text above comes from loadStepValue too, so a conversion that yielded zero
    // would match itself; this rules it out.
    EXPECT_NE(w.outputs().d_3D_MAP_text[0].text().toStdString(), "0.00");
    EXPECT_EQ(w.outputs().d_3D_MAP_unit_label[0].caption().toStdString(), "bar");
    EXPECT_EQ(w.outputs().d_3D_RPM_text[1].text(), QString::fromUtf8("250\u2013500"))
        << "uneven steps show the smallest and the largest";
    // Showing a resolution is no command: no step changed, none is marked.
    EXPECT_EQ(byte(ign.rpmStep(1)), 4);
    // The odd first step would no longer be 0 if the refresh wrote the displayed resolution back
    // to the axis.
    EXPECT_EQ(byte(fuel.loadStep(1)), 0);
    for (int b = 0; b < 1024; ++b)
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(b)], 0) << b;
}

// A box beside a unit never reads as empty: a load sensor that cannot convert shows a dash.
TEST_F(ValueTexts, AResolutionNoSensorCanConvertIsADash) {
    auto &w = window();
    main().Init_Tabs();
    main().Update_All();
    const image::MapBlock fuel = image::fuelMapBlock();
    ASSERT_GT(fuel.rows, 1);
    for (int r = 1; r <= fuel.rows; ++r)
        byte(fuel.loadStep(r)) = 8;
    const int slot = image::settingsState().Slot_Fuel_load;
    logging::state().an_sel[size_t(slot)] = 7;
    testing_support::setLinearSensor(7, "LIN", "0.001", "0");
    main().Update_All();
    // Proves that the sensor converts first, so the dash below is due to its removal and not to
    // the setup.
    ASSERT_NE(w.outputs().d_3D_MAP_text[0].text(), QString(QChar(0x2013)));
    // Takes the sensor away from the slot while the steps stay at 8. The box must then hold the
    // bare en dash, the character that also joins the two ends of an uneven range.
    logging::state().an_sel[size_t(slot)] = -1;
    main().Update_All();
    EXPECT_EQ(w.outputs().d_3D_MAP_text[0].text(), QString(QChar(0x2013)));
}

} // namespace
