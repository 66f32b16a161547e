// The crank settings of the engine setup: the fine offset and its cylinder limit, the
// tooth limits and forbidden teeth of bytes 18 and 20, the angle texts and crank view
// that follow them, and the warnings and derived text of the dwell, boost-cut and
// start-up settings.
#include "core/CoreState.h"
#include "core/Numbers.h"
#include "image/ImageState.h"
#include "logging/LogState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/EngineConfigFixture.h"
#include "support/SensorFixtures.h"

namespace {

// The tests share the way an engine entry is put in force. An entry supplies the tooth angle, fuel
// mode, cylinder count and forbidden teeth that the limits depend on.
class CrankSettings : public testing_support::EngineConfigFixture {
protected:
    // Applies a new entry of number `number` as the configuration in force.
    void inForce(int number, const QString &degrees, const QString &fuel, Fields more = {}) {
        // The new entry's row is selected to put it in force. Messages and calls are cleared last,
        // since the selection may produce some itself and the tests count only their own.
        const int row = addEngine(number, degrees, fuel, more);
        window().engine().Engine_setup_combo.setListIndex(row);
        clearMessages();
        calls.clear();
    }
    settings::SettingScroll &bar(int byte) { return window().tabs().scroll.byIndex(byte); }
    ui::ScrollBar &offset() { return window().engine().Crank_Offset_scroll; }
};

TEST_F(CrankSettings, OffsetSplitsIntoByte19AndTheTopBitsOf216) {
    inForce(1, "6", "Semiseq");
    image::imageState().CardBytes[216] = 0x2A;
    // 300 is 256 + 44. The low eight bits go to byte 19 and the remaining 1 to the top two bits of
    // byte 216, so 0x2A becomes 0x6A with its lower six bits kept. The text counts in fifths of a
    // degree: 300 / 5 = 60.0.
    offset().setValue(300);
    EXPECT_EQ(image::imageState().CardBytes[19], 44);
    EXPECT_EQ(image::imageState().CardBytes[216], 0x6A);
    EXPECT_EQ(window().engine().Crank_Offset_scroll_text.text(), "60.0");
    EXPECT_EQ(image::imageState().CardByte_marks[19], 255);
    EXPECT_EQ(image::imageState().CardByte_marks[216], 255);
    EXPECT_GE(callsOf("Write_Fast_while_logging"), 1);
}

TEST_F(CrankSettings, OffsetIsLimitedByTheCylinderCount) {
    // The limits are in fifths of a degree like the bar, and the messages in whole degrees: 640 /
    // 5 = 128, 460 / 5 = 92, 340 / 5 = 68 and 190 / 5 = 38.
    const struct {
        const char *cylinders;
        int limit;
        const char *message;
    } cases[] = {
        {"4 cyl", 640, "Max fine tuning is 128deg, for a 4 cyl engine."},
        {"5 cyl", 460, "Max fine tuning is 92deg, for a 5 cyl engine."},
        {"6 cyl", 340, "Max fine tuning is 68deg, for a 6 cyl engine."},
        {"8 cyl", 190, "Max fine tuning is 38deg, for a 8 cyl engine."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cylinders);
        // The previous case leaves the bar at its own limit, which is above the next one: 640 from
        // four cylinders exceeds the 460 of five. Going back to 0 first keeps that from mattering.
        offset().setValue(0);
        // The position in the table plus one gives each case its own entry number. This works only
        // while `c` is a reference into `cases`.
        inForce(int(&c - cases) + 1, "6", "Sequential", {{10, c.cylinders}});
        offset().setValue(c.limit);
        EXPECT_TRUE(messages().isEmpty()) << "the limit itself is accepted";
        offset().setValue(c.limit + 1);
        EXPECT_EQ(offset().value(), c.limit);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(fakes->messages->shown.back().icon, platform::Icon::Critical);
        // The offset is put together again from its two bytes, which shows that the limit was
        // stored and not the refused value: for 640, 128 in byte 19 and 2 in the top bits of byte
        // 216.
        EXPECT_EQ(image::imageState().CardBytes[19] + 256 * (image::imageState().CardBytes[216] >> 6),
                  c.limit);
    }
}

TEST_F(CrankSettings, OffsetWithoutAKnownCylinderCountHasNoLimit) {
    inForce(1, "6", "Semiseq", {{10, "3 cyl"}});
    offset().setValue(1000);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(image::imageState().CardBytes[19] + 256 * (image::imageState().CardBytes[216] >> 6), 1000);
    // No entry chosen at all.
    window().engine().Engine_setup_combo.setListIndex(-1);
    // 1023 sets all ten bits of the offset, so the low byte reads 255. Without a selected entry
    // there is no cylinder count to limit it.
    offset().setValue(1023);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(image::imageState().CardBytes[19], 255);
}

TEST_F(CrankSettings, AngleTextsCrankViewAndRecommendationFollowByte18AndTheOffset) {
    for (const bool sequential : {false, true}) {
        SCOPED_TRACE(sequential);
        // Both bars return to 0 before the entry changes, so the values set below are real changes
        // in the second round too.
        offset().setValue(0);
        bar(18).setValue(0);
        inForce(sequential ? 2 : 1, "6", sequential ? "Sequential" : "Semiseq");
        offset().setValue(50);
        bar(18).setValue(10);
        EXPECT_EQ(window().engine().MP_TDC_scroll_text.text(), "121.0");
        // Ten teeth of 6 degrees are 60, and the fine offset of 50 fifths adds 10.
        EXPECT_EQ(crankView(), 70);
        // Sequential fuel shifts the recommendation by one whole revolution: 151 + 360 = 511, and
        // below 162 + 360 = 522.
        EXPECT_EQ(window().engine().Fuel_teeth_recomend.caption(),
                  sequential ? "Recomended: 511 deg" : "Recomended: 151 deg");
        // The bar moves to whichever of 5 and 6 it does not already hold, so its change handler
        // runs in both rounds. The text is teeth times angle, 30.0 or 36.0.
        bar(20).setValue(bar(20).value() == 5 ? 6 : 5);
        EXPECT_EQ(window().engine().Fuel_teeth_recomend.caption(),
                  sequential ? "Recomended: 522 deg" : "Recomended: 162 deg");
        EXPECT_EQ(window().tabs().scroll_text.byIndex(20).text(), bar(20).value() == 5 ? "30.0" : "36.0");
    }
    // The crank view of the engine setup's example: 20 teeth, fine offset 5.
    offset().setValue(5);
    // The 6-degree entry is still in force: 20 * 6 = 120, plus 5 fifths, makes 121.
    bar(18).setValue(20);
    EXPECT_EQ(crankView(), 121);
    EXPECT_EQ(ui::form<diagnostics::KV_CrankView>().Text1.text(), "121");
    EXPECT_FALSE(ui::form<diagnostics::KV_CrankView>().visible()) << "set, not shown";
}

TEST_F(CrankSettings, ToothLimitCutsToOneOrTwoRevolutions) {
    // At 6 degrees a tooth, one revolution is 360 / 6 = 60 teeth and two are 120. Bytes 18 and 20
    // share these limits but have messages of their own.
    const struct {
        const char *fuel;
        int byte, limit;
        const char *message;
    } cases[] = {
        {"Semiseq", 18, 60, "You run semisequential mode. You can not select missing pulse later than 1 rev"},
        {"Seq", 18, 120, "You run sequential mode. You can not select missing pulse later than 2 revs"},
        {"Semiseq", 20, 60,
         "You run semisequential fuel. You can not select fuel to start later than 1 rev from missing pulse"},
        {"Seq", 20, 120,
         "You run sequential fuel. You can not select fuel to start later than 2 revs from missing pulse"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        bar(c.byte).setValue(0);
        inForce(int(&c - cases) + 1, "6", c.fuel);
        image::imageState().CardByte_marks[size_t(c.byte)] = 0;
        bar(c.byte).setValue(c.limit);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.limit);
        // The bar steps away from the limit, so that being cut back to it is a real change of the
        // stored byte. Mark and calls are cleared after this step, so what is checked below
        // belongs to the refused value alone.
        bar(c.byte).setValue(c.limit - 5);
        image::imageState().CardByte_marks[size_t(c.byte)] = 0;
        calls.clear();
        bar(c.byte).setValue(c.limit + 1);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(bar(c.byte).value(), c.limit);
        EXPECT_EQ(image::imageState().CardBytes[size_t(c.byte)], c.limit) << "never the refused value";
        EXPECT_EQ(image::imageState().CardByte_marks[size_t(c.byte)], 255);
        // The refused value and its replacement together ask for a single write, so the engine is
        // not sent the byte twice.
        EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    }
}

TEST_F(CrankSettings, NoLimitWhileStartingOrWithoutAToothAngle) {
    inForce(1, "6", "Semiseq");
    // At 6 degrees, 200 teeth are far beyond one revolution, yet while the program starts the
    // value is stored without a cut or a message.
    core().Starting_up = true;
    bar(18).setValue(200);
    EXPECT_EQ(image::imageState().CardBytes[18], 200);
    EXPECT_TRUE(messages().isEmpty());
    core().Starting_up = false;

    // An entry without a tooth angle: nothing is limited or recommended, nothing divides by 0.
    bar(18).setValue(0);
    // The bar is already back at 0, because 200 would break the limit now that starting up is
    // over. The empty text leaves this entry without a tooth angle.
    inForce(2, "", "Semiseq");
    // A known caption is put in place first, so finding it unchanged proves that no recommendation
    // was written.
    window().engine().Fuel_teeth_recomend.setCaption("Recomended:");
    bar(18).setValue(250);
    EXPECT_EQ(image::imageState().CardBytes[18], 250);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(window().engine().Fuel_teeth_recomend.caption(), "Recomended:");
}

// 6.05 degrees a tooth: one revolution is 59.5 teeth, which rounds to 60. A value that the
// cut would give back is stored, not left on the bar beside an older byte.
TEST_F(CrankSettings, AValueTheCutWouldKeepIsStored) {
    inForce(1, "6.05", "Semiseq");
    bar(18).setValue(10);
    // 60 teeth are 363 degrees, just past one revolution, but the cut itself would give 60. Byte
    // 18 must therefore move on from 10, with no message.
    bar(18).setValue(60);
    EXPECT_EQ(image::imageState().CardBytes[18], 60);
    EXPECT_TRUE(messages().isEmpty());
    bar(18).setValue(61);
    EXPECT_EQ(image::imageState().CardBytes[18], 60);
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(CrankSettings, ARefreshChecksByte18AgainstTheEntryOfItsOwnByte6) {
    addEngine(1, "10", "Semiseq");
    addEngine(2, "6", "Semiseq");
    bar(18).setValue(0);
    window().engine().Engine_setup_combo.setListIndex(0); // 10 deg per tooth: at most 36 teeth
    clearMessages();
    // A newly loaded image of the 6-degree entry.
    image::imageState().CardBytes[6] = 2;
    image::imageState().CardBytes[18] = 50;
    // The refresh has to take over the entry named by byte 6 before it checks byte 18. Against the
    // 10-degree entry, 50 would be cut to 36; against the 6-degree one, up to 60 is allowed.
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_EQ(image::imageState().CardBytes[18], 50);
    EXPECT_EQ(bar(18).value(), 50);
    EXPECT_EQ(window().engine().Engine_setup_combo.listIndex(), 1);
    EXPECT_EQ(settingsState().Crank_tooth_angle, 6);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    // An image of no entry is checked against the configuration in force.
    image::imageState().CardBytes[6] = 77;
    // No entry has number 77, so the 6-degree one stays in force and 70 is cut to 60.
    image::imageState().CardBytes[18] = 70;
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_EQ(image::imageState().CardBytes[18], 60);
    EXPECT_TRUE(messages().contains(
        "You run semisequential mode. You can not select missing pulse later than 1 rev"));
}

TEST_F(CrankSettings, ForbiddenTeethShowTheLabelAndAreStoredAnyway) {
    // The list has a comma on both sides of each number, so a tooth can be matched whole. Teeth 13
    // and 33 are tried because they contain the digit 3 without being listed.
    inForce(1, "6", "Seq", {{14, ",3,4,"}});
    const struct {
        int tooth;
        bool forbidden;
    } cases[] = {{3, true}, {13, false}, {4, true}, {33, false}, {5, false}};
    // The label follows the tooth in both modes, while a message for a forbidden tooth appears
    // only in debug mode.
    for (const bool debug : {false, true}) {
        core().Debug_mode = debug;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.tooth);
            clearMessages();
            bar(18).setValue(c.tooth);
            EXPECT_EQ(image::imageState().CardBytes[18], c.tooth);
            EXPECT_EQ(window().engine().Forbidden_tooth_label.visible(), c.forbidden);
            EXPECT_EQ(messages().size(), debug && c.forbidden ? 1 : 0);
        }
    }
    EXPECT_EQ(messages().size(), 0);
}

TEST_F(CrankSettings, DwellBoostCutAndStartUpTexts) {
    bar(21).setValue(25);
    EXPECT_TRUE(messages().isEmpty());
    // 25 is the last value accepted in silence, and one step more brings the warning.
    bar(21).setValue(26);
    ASSERT_EQ(messages(),
              QStringList{"Warning, Dwell time larger than 5 ms could be dangerous. 3 ms is normal"});
    EXPECT_EQ(fakes->messages->shown.back().icon, platform::Icon::Critical);
    EXPECT_EQ(image::imageState().CardBytes[21], 26) << "the warning refuses nothing";

    clearMessages();
    // The top value of the boost cut means no cut, so its text is a word, its unit is blank, and
    // no vacuum warning may appear.
    bar(23).setValue(255);
    EXPECT_EQ(window().tabs().scroll_text.byIndex(23).text(), "OFF");
    EXPECT_EQ(window().tabs().scroll_unit_label.byIndex(23).caption(), "");
    EXPECT_TRUE(messages().isEmpty());

    // Each bar goes to 0 first so that the next value is a change. The texts are percentages of
    // 256: 128 gives 50.0 and 64 gives 25.0. Text 370 is derived from the two, 50.0 + 25.0 = 75.0.
    bar(37).setValue(0);
    bar(37).setValue(128);
    bar(173).setValue(0);
    bar(173).setValue(64);
    EXPECT_EQ(window().tabs().scroll_text.byIndex(37).text(), "50.0");
    EXPECT_EQ(window().tabs().scroll_text.byIndex(173).text(), "25.0");
    EXPECT_EQ(window().tabs().scroll_text.byIndex(370).text(), "75.0");
    EXPECT_EQ(window().tabs().scroll_label.byIndex(3).caption(),
              "Start up fuel comp. at cold engine (depends on choke)");
    EXPECT_EQ(window().tabs().scroll_unit_label.byIndex(370).caption(), "%");
}

TEST_F(CrankSettings, ABoostCutBelowAtmosphereWarnsAlsoWhenTheRefreshShowsIt) {
    const QStringList warning{"Warning, boost limit is set to vaccum. Fuel cut at atmospheric pressure, will "
                              "make it impossible to start"};
    // The entry takes the number already in byte 6, so the later refresh finds it and adds no
    // message of its own.
    inForce(image::imageState().CardBytes[6], "6", "Semiseq"); // the refresh verifies the configuration
    // The boost sensor: input 3, a linear sensor in bar.
    core().Slot_Boost = 3;
    logging::state().an_sel[3] = 9;
    testing_support::setLinearSensor(9, "LIN", "0.01", "0");
    logging::state().Log_Sens_Def_Tab[9][4] = "bar";
    // The bar is parked at OFF, where nothing warns, so that the move to 0 is a change.
    bar(23).setValue(255);
    clearMessages();
    bar(23).setValue(0);
    // These two conditions make the warning due: the level is shown in bar and lies below 1. They
    // are asserted so that a wrong sensor setup is not mistaken for a missing warning.
    ASSERT_EQ(window().tabs().scroll_unit_label.byIndex(23).caption(), "bar");
    ASSERT_LT(core::Comma_val(window().tabs().scroll_text.byIndex(23).text()), 1);
    EXPECT_EQ(messages(), warning);
    EXPECT_EQ(image::imageState().CardBytes[23], 0) << "the warning refuses nothing";

    // A loaded image's level is questioned too: the refresh runs the same handler.
    bar(23).setValue(255);
    clearMessages();
    // The byte is changed behind the bar, so only the refresh can bring the new level to the
    // handler.
    image::imageState().CardBytes[23] = 0;
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_EQ(messages(), warning);
    EXPECT_EQ(image::imageState().CardBytes[23], 0);
}

TEST_F(CrankSettings, TdcAngleBarChangesNothing) {
    inForce(1, "6", "Semiseq");
    // This is a copy of the whole image, so a change to any byte would show, not just to the crank
    // bytes.
    const auto before = image::imageState().CardBytes;
    const QString text = window().engine().MP_TDC_scroll_text.text();
    window().engine().MP_TDC_scroll.setValue(900);
    EXPECT_EQ(image::imageState().CardBytes, before);
    EXPECT_EQ(window().engine().MP_TDC_scroll_text.text(), text);
}

} // namespace
