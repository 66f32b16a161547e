// Choosing an engine configuration: byte 6, the tooth angle, the fuel mode and the texts
// follow the entry, the full refresh chooses the entry of byte 6, and the selection
// guide narrows the entries level by level.
#include "core/CoreState.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/ImageState.h"
#include "link/StreamState.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainWindowParts.h"
#include "settings/EngineConfigFixture.h"

namespace {

using testing_support::EngineConfigFixture;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EngineConfig : public EngineConfigFixture {};

TEST_F(EngineConfig, AnEntrySetsByteSixGeometryFuelModeAndTexts) {
    // The fuel text is matched with its case: "Semiseq" anywhere in it means semi sequential,
    // while "semiseq" counts as sequential. The angle is the number at the start of the text, so
    // "10 deg" gives 10 and an empty text gives 0.
    const struct {
        const char *fuel;
        const char *degrees;
        double angle;
        int16_t sequential;
        const char *mainLabel;
        const char *guideLabel;
    } cases[] = {
        {"Semiseq", "6", 6, 0, "NOTICE!\r\nSemi sequential fuel", "Semi sequential fuel"},
        {"Batch Semiseq", "10 deg", 10, 0, "NOTICE!\r\nSemi sequential fuel", "Semi sequential fuel"},
        {"semiseq", "", 0, -1, "Sequential fuel", "Sequential fuel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fuel);
        auto &w = window();
        // The list is emptied and byte 6 set to 0 so that each round starts without the entry and
        // the 33 of the round before.
        w.engine().Engine_setup_combo.clear();
        image::imageState().CardBytes[6] = 0;
        // The key of each pair is a column of the configuration table. Column 12 carries the
        // number for byte 6, column 18 the tooth angle and column 7 the fuel text. The other texts
        // differ from each other, so a swapped column would show.
        const int row = addEntry({{7, c.fuel},
                                  {8, "EX:Volvo EX:850"},
                                  {10, "5 cyl"},
                                  {11, "five"},
                                  {12, "33"},
                                  {16, "A-1"},
                                  {18, c.degrees},
                                  {19, ">=2.0"},
                                  {20, "B-2"},
                                  {21, "ABCD"},
                                  {22, "ABCDE"},
                                  {25, "extra"}});
        calls.clear();
        // Read just before the choice, since only the difference matters: choosing a configuration
        // may add no undo step.
        const int undoBefore = app().mainwin.undoList.Undo_index;
        w.engine().Engine_setup_combo.setListIndex(row);
        EXPECT_EQ(image::imageState().CardBytes[6], 33);
        EXPECT_EQ(image::imageState().CardByte_marks[6], 0) << "a full write carries byte 6";
        EXPECT_EQ(settingsState().Crank_tooth_angle, c.angle);
        // The mode is 0 for semi sequential and -1 for sequential. Any value but 0 counts as true,
        // which the fuel figure check below relies on.
        EXPECT_EQ(core().Sequential_fuel, c.sequential);
        EXPECT_EQ(mainwin::MainWindowParts{}.fuel().Seq_Semiseq_fuel_label.caption(), c.mainLabel);
        // The guide's labels are updated through its form even though it is not on screen, and
        // doing so must not open it.
        auto &guide = ui::form<guide::KV_AutoSetup_frm>();
        EXPECT_EQ(guide.Seq_Semiseq_fuel_label.caption(), c.guideLabel);
        EXPECT_EQ(guide.Max_fuel_lable[1].caption(), c.sequential ? "14.3 ms" : "7.8 ms")
            << "the guide's fuel figures follow the mode";
        EXPECT_FALSE(guide.shown());
        EXPECT_EQ(app().mainwin.undoList.Undo_index, undoBefore);
        // The caption drops both "EX:" marks from "EX:Volvo EX:850", while the example list
        // further down keeps the text as it is in the table.
        EXPECT_EQ(w.tabs().Engine_Config_frame.caption(),
                  "Engine configuration.  Current selection: Volvo 850");
        EXPECT_EQ(w.engine().Car_Example.items(), QStringList{"EX:Volvo EX:850"});
        EXPECT_EQ(w.tabs().Cylinder_info.items(), QStringList{"5 cyl"});
        EXPECT_EQ(w.tabs().Fuel_system.text(), c.fuel);
        EXPECT_EQ(w.engine().Cylinder_info_txt.text(), "five");
        EXPECT_EQ(w.engine().Extra_info_txt.text(), "extra");
        // Columns 16 and 21 feed the two ignition order texts, columns 20 and 22 the two fuel
        // order texts.
        EXPECT_EQ(w.tabs().Ign_Channel_order_info_txt[0].text(), "A-1");
        EXPECT_EQ(w.tabs().Ign_Channel_order_info_txt[1].text(), "ABCD");
        EXPECT_EQ(w.tabs().Fuel_Channel_order_info_txt[0].text(), "B-2");
        EXPECT_EQ(w.tabs().Fuel_Channel_order_info_txt[1].text(), "ABCDE");
        EXPECT_EQ(w.tabs().FW_info_txt.text(), ">=2.0");
        EXPECT_TRUE(w.engine().Engine_Config_OK.enabled());
        // The flag must be down again when the handler returns.
        EXPECT_FALSE(core().Init_Tabs_running);
    }
}

TEST_F(EngineConfig, TheRefreshEndsOnTheLastEntryOfByteSix) {
    auto &w = window();
    // Rows 3 and 7 share number 12, the others get 40 + i. The two rows differ in angle, fuel and
    // info text, so each check can tell which one was applied.
    for (int i = 0; i < 8; ++i)
        addEngine(i == 3 || i == 7 ? 12 : 40 + i, i == 7 ? "6" : "10", i == 7 ? "Sequential" : "Semiseq",
                  {{11, QStringLiteral("row %1").arg(i)}});
    // Row 3 stores 12 in byte 6. The refresh that follows looks up 12 again, and the last match
    // wins, so the selection moves on to row 7.
    w.engine().Engine_setup_combo.setListIndex(3);
    EXPECT_EQ(image::imageState().CardBytes[6], 12);
    EXPECT_EQ(image::imageState().CardByte_marks[6], 0);
    EXPECT_EQ(w.engine().Engine_setup_combo.listIndex(), 7);
    // The angle, fuel mode and info text must come from row 7 as well. Row 3 would have left 10
    // and 0.
    EXPECT_EQ(settingsState().Crank_tooth_angle, 6);
    EXPECT_EQ(core().Sequential_fuel, -1);
    EXPECT_EQ(w.engine().Cylinder_info_txt.text(), "row 7");
    EXPECT_TRUE(messages().isEmpty());

    // A number no entry carries: the message, and the configuration in force stays.
    image::imageState().CardBytes[6] = 77;
    // No row has number 77, so the refresh finds nothing to choose. It reports this once and
    // leaves the list, angle, fuel mode and the byte itself alone.
    mainwin::MainWindowParts{}.Update_All();
    EXPECT_EQ(messages(),
              QStringList{"The selected Engine configuration 77 is not verified in current RX-20/30"});
    EXPECT_EQ(w.engine().Engine_setup_combo.listIndex(), 7);
    EXPECT_EQ(settingsState().Crank_tooth_angle, 6);
    EXPECT_EQ(core().Sequential_fuel, -1);
    EXPECT_EQ(image::imageState().CardBytes[6], 77);
}

TEST_F(EngineConfig, ANumberThatFitsNoByteLeavesByteSixAndAppliesTheRest) {
    addEngine(20, "6", "Semiseq");
    // 300 is above 255, the largest value a byte can hold. It must be refused, not cut down to 300
    // - 256 = 44.
    const int bad = addEntry({{12, "300"}, {18, "10"}, {7, "Sequential"}, {11, "bad"}});
    // Byte 6 holds the number of row 0, which gives the closing refresh a valid entry to return
    // to.
    image::imageState().CardBytes[6] = 20;
    window().engine().Engine_setup_combo.setListIndex(bad);
    EXPECT_EQ(image::imageState().CardBytes[6], 20);
    // The refresh at the end chooses the entry of the unchanged byte again.
    EXPECT_EQ(window().engine().Engine_setup_combo.listIndex(), 0);
    // The bad row has angle 10 and sequential fuel. Seeing 6 and 0 here means the refresh applied
    // row 0 again after it.
    EXPECT_EQ(settingsState().Crank_tooth_angle, 6);
    EXPECT_EQ(core().Sequential_fuel, 0);
}

// Entries that the guide narrows: rows 0..5, fillers, and a row past 35 that only the
// cylinders list sees.
class Guide : public EngineConfigFixture {
protected:
    // This is SetUp and not a constructor because the ASSERT at its end needs a function that can
    // return early.
    void SetUp() override {
        // Rows 0, 2 and 6 are identical in all nine texts. Rows 4 and 5 differ from them only in
        // firing order and example, and rows 1 and 3 part from them at the ignition and cylinder
        // levels.
        const char *rows[][9] = {
            // cyl, ign, fuel, crank, cam1, cam2, tdc, order, example
            {"4 cyl", "Direct", "Seq", "60-2", "Cam", "-", "-", "1342", "EX:Volvo"},
            {"4 cyl", "Waste", "Semiseq", "60-2", "-", "-", "-", "1342", "Saab"},
            {"4 cyl", "Direct", "Seq", "60-2", "Cam", "-", "-", "1342", "EX:Volvo"},
            {"6 cyl", "Direct", "Seq", "36-1", "Cam", "-", "-", "153624", "BMW"},
            {"4 cyl", "Direct", "Seq", "60-2", "Cam", "-", "-", "1243", "Audi"},
            {"4 cyl", "Direct", "Seq", "60-2", "Cam", "-", "-", "1243", "VW"},
            {"4 cyl", "Direct", "Seq", "60-2", "Cam", "-", "-", "1342", "EX:Volvo"},
        };
        // Gives the table column for each text position: the first text, the cylinders, goes to
        // column 10 and the last, the example, to column 8.
        const int fields[9] = {10, 6, 7, 1, 2, 3, 4, 5, 8};
        for (int r = 0; r < 7; ++r) {
            Fields none{};
            // The entry is added empty to get its row number, and its columns are then filled
            // directly in the table.
            const int row = addEntry(none);
            for (int f = 0; f < 9; ++f)
                core().Engine_Config_Tab[size_t(row)][size_t(fields[f])] = QString::fromLatin1(rows[r][f]);
            // Each row has its own number, so byte 6 tells which one was applied: 11 is row 1 and
            // 12 is row 2.
            core().Engine_Config_Tab[size_t(row)][12] = QString::number(10 + r);
            core().Engine_Config_Tab[size_t(row)][18] = "6";
            core().Engine_Config_Tab[size_t(row)][11] = QStringLiteral("info %1").arg(r);
        }
        // The fillers fill rows 7 to 39 with numbers 107 to 139, which fit a byte and do not
        // collide with 10 to 16. Only row 39 has 8 cylinders.
        for (int r = 7; r < 40; ++r)
            addEntry({{10, r == 39 ? "8 cyl" : "5 cyl"}, {12, QString::number(100 + r)}});
        // Row 1, the Saab with semi sequential fuel, is the configuration in force at the start of
        // each guide test.
        image::imageState().CardBytes[6] = 11;
        mainwin::MainWindowParts{}.Update_All();
        ASSERT_EQ(window().engine().Engine_setup_combo.listIndex(), 1);
    }
    // Choosing by text keeps the tests independent of list positions. A failed ASSERT leaves only
    // this helper, not the calling test, so the message prints the whole list to show what was on
    // offer.
    void choose(ui::ComboBox &list, const QString &text) {
        const int i = int(list.items().indexOf(text));
        ASSERT_GE(i, 0) << text.toStdString() << " in " << list.items().join("|").toStdString();
        list.setListIndex(i);
    }
    // The order matters: each choice fills the next list and clears those below it, so a text can
    // be found only once the levels above it are chosen. The cylinder level is already on "4 cyl"
    // when editing starts.
    void chooseDirectSeq6022(const QString &order) {
        auto &w = window();
        choose(w.tabs().Ignition_type, "Direct");
        choose(w.tabs().Fuel_system, "Seq");
        choose(w.tabs().Crank_sensor, "60-2");
        choose(w.tabs().Cam_sensor, "Cam");
        choose(w.tabs().Cam2_sensor, "-");
        choose(w.tabs().TDC_sensor, "-");
        choose(w.tabs().Firing_order, order);
    }
};

TEST_F(Guide, EditListsEachCylinderTextOnceAndNarrowsLevelByLevel) {
    auto &w = window();
    w.engine().Init_Selection_guide.click();
    // The colour and the caption both tell the user that the lists are now being edited and no
    // longer show the configuration in force.
    EXPECT_EQ(w.tabs().Engine_Config_frame.backColor(), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(),
              "EDITING - Engine configuration. Do not change when engine is running!");
    EXPECT_TRUE(w.engine().Engine_setup_combo.enabled());
    EXPECT_FALSE(w.engine().Engine_Config_OK.enabled());
    // The texts are in the order of their first row: 0, 3, 7 and 39. That "8 cyl" is present shows
    // that this list is read to the last row.
    EXPECT_EQ(w.tabs().Cylinder_info.items(), (QStringList{"4 cyl", "6 cyl", "5 cyl", "8 cyl"}));
    EXPECT_EQ(w.tabs().Cylinder_info.listIndex(), 0);
    // Level 1 chosen at once: the ignition types of the 4-cylinder entries under their prompt.
    EXPECT_EQ(w.tabs().Ignition_type.items(), (QStringList{"Select ignition type", "Direct", "Waste"}));
    // Levels that cannot be chosen yet hold nothing but their prompt.
    EXPECT_EQ(w.tabs().Fuel_system.items(), QStringList{"Select fuel system"});
    EXPECT_EQ(w.tabs().Firing_order.items(), QStringList{"Select firing order"});
    EXPECT_TRUE(w.engine().Car_Example.items().isEmpty());

    // Five 4-cylinder rows have direct ignition (0, 2, 4, 5 and 6), and all of them have "Seq",
    // which is listed once.
    choose(w.tabs().Ignition_type, "Direct");
    EXPECT_EQ(w.tabs().Fuel_system.items(), (QStringList{"Select fuel system", "Seq"}));
    // A choice fills only the next level; the crank sensors have to wait for a fuel system.
    EXPECT_EQ(w.tabs().Crank_sensor.items(), QStringList{"Select crank sensor"});
    // Two firing orders remain for these choices.
    chooseDirectSeq6022("1243");
    // Order 1243 leaves rows 4 and 5, whose examples differ. The guide lists both and does not
    // pick one for the user.
    EXPECT_EQ(w.engine().Car_Example.items(), (QStringList{"Audi", "VW"}));
    EXPECT_FALSE(w.engine().Engine_Config_OK.enabled()) << "two examples: no result";
    EXPECT_EQ(image::imageState().CardBytes[6], 11);
}

TEST_F(Guide, OneExampleIsTheResultThatApplyApplies) {
    auto &w = window();
    w.engine().Init_Selection_guide.click();
    chooseDirectSeq6022("1342");
    // Rows 2 and 6 match with the same example: the lower row is the result. Row 0 matches
    // too, but the examples are taken from row 2 on.
    EXPECT_EQ(w.engine().Car_Example.items(), QStringList{"2: EX:Volvo"});
    // A single example is selected at once, without a further click.
    EXPECT_EQ(w.engine().Car_Example.listIndex(), 0);
    // "New selection" marks a pending result. It becomes "Current selection" only when it has been
    // applied.
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(), "Engine configuration.  New selection: EX:Volvo");
    EXPECT_EQ(w.engine().Selected_Engine_config_row_txt.text(), "2");
    // The info text comes from the result row too, so the user sees the details of row 2 before
    // applying it.
    EXPECT_EQ(w.engine().Cylinder_info_txt.text(), "info 2");
    EXPECT_TRUE(w.engine().Engine_Config_OK.enabled());
    EXPECT_EQ(image::imageState().CardBytes[6], 11) << "nothing applied before APPLY";

    // Another choice above clears the lists below but keeps the pending result.
    choose(w.tabs().Crank_sensor, "Select crank sensor");
    // Going back to a prompt empties the example list, so APPLY below cannot be taking its row
    // from there.
    EXPECT_TRUE(w.engine().Car_Example.items().isEmpty());
    w.engine().Engine_Config_OK.click();
    // Row 2 carries number 10 + 2 = 12. Row 6 would have stored 16.
    EXPECT_EQ(image::imageState().CardBytes[6], 12);
    EXPECT_EQ(w.engine().Engine_setup_combo.listIndex(), 2);
    EXPECT_EQ(core().Sequential_fuel, -1);
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(), "Engine configuration.  Current selection: EX:Volvo");
    // An invalid colour means the frame has no colour of its own, so the editing colour is gone.
    EXPECT_FALSE(w.tabs().Engine_Config_frame.backColor().isValid());
    EXPECT_FALSE(w.engine().Engine_Config_OK.enabled());
    // APPLY ends the edit and locks the configuration list again, whereas CANCEL leaves it
    // enabled.
    EXPECT_FALSE(w.engine().Engine_setup_combo.enabled());
    EXPECT_EQ(w.tabs().Cylinder_info.items(), QStringList{"4 cyl"})
        << "the lists show the configuration in force";
}

TEST_F(Guide, ApplyWithoutAResultOfThisEditLeavesByteSix) {
    auto &w = window();
    // A result of an earlier edit does not count.
    w.engine().Init_Selection_guide.click();
    // The first edit gets as far as result row 2 and is then cancelled. The second one is started
    // but nothing is chosen in it.
    chooseDirectSeq6022("1342");
    w.engine().Engine_Config_Cancle.click();
    w.engine().Init_Selection_guide.click();
    ASSERT_TRUE(w.engine().Engine_Config_OK.enabled() == false);
    w.engine().Engine_Config_OK.setEnabled(true); // as the configuration applied by a pick would
    // If row 2 were still remembered, this click would store 12. Keeping 11 shows that starting an
    // edit discards the old result.
    w.engine().Engine_Config_OK.click();
    EXPECT_EQ(image::imageState().CardBytes[6], 11);
    EXPECT_EQ(w.engine().Engine_setup_combo.listIndex(), 1);
    // Without a result APPLY still ends the edit properly: caption, colour, buttons and lists go
    // back to row 1.
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(), "Engine configuration.  Current selection: Saab");
    EXPECT_FALSE(w.tabs().Engine_Config_frame.backColor().isValid());
    EXPECT_FALSE(w.engine().Engine_Config_OK.enabled());
    EXPECT_FALSE(w.engine().Engine_setup_combo.enabled());
    EXPECT_EQ(w.tabs().Fuel_system.items(), QStringList{"Semiseq"});
}

// A complete result is pending when CANCEL is clicked, so the test shows that it is dropped and
// not applied.
TEST_F(Guide, CancelShowsTheConfigurationInForceAgain) {
    auto &w = window();
    w.engine().Init_Selection_guide.click();
    chooseDirectSeq6022("1342");
    w.engine().Engine_Config_Cancle.click();
    // After CANCEL the caption is the plain title, without a selection.
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(), "Engine configuration");
    EXPECT_FALSE(w.tabs().Engine_Config_frame.backColor().isValid());
    EXPECT_FALSE(w.engine().Engine_Config_OK.enabled());
    EXPECT_TRUE(w.engine().Engine_setup_combo.enabled());
    // The lists are filled again from row 1, the entry of the unchanged byte 6.
    EXPECT_EQ(w.engine().Car_Example.items(), QStringList{"Saab"});
    EXPECT_EQ(w.engine().Cylinder_info_txt.text(), "info 1");
    EXPECT_EQ(image::imageState().CardBytes[6], 11);
}

TEST_F(Guide, EditIsRefusedWhileOnline) {
    auto &w = window();
    boxlink::streamState().Box_Online = true;
    // Kept from before the click, so the check shows an unchanged caption whatever its text was.
    const QString caption = w.tabs().Engine_Config_frame.caption();
    w.engine().Init_Selection_guide.click();
    EXPECT_EQ(messages(),
              QStringList{"Not possible to change during ONLINE MODE, to prevent from change during "
                          "runnig. Go OFFLINE first, to make the change."});
    EXPECT_EQ(w.tabs().Engine_Config_frame.caption(), caption);
    EXPECT_FALSE(w.engine().Engine_setup_combo.enabled());
    // Still only the text of the configuration in force. An edit that had begun would list all
    // four cylinder texts.
    EXPECT_EQ(w.tabs().Cylinder_info.items(), QStringList{"4 cyl"});
}

} // namespace
