// The sensor editor over the log tables: opening, the grid and its keys, the tools,
// saving into a group's slot, the converter and OK.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>

#include "SensorEditorFixture.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using logwin::KV_Sensor_Editor;
using platform::Answer;

namespace {

// Drives the sensor editor through its controls and checks the grid, the diagram, the converter
// and the shared table of sensor definitions. A definition is put into that table and opened, or
// typed into the fields; the editor turns it into grid rows, and saving writes it to the slot of
// the chosen group, from where channels convert their raw values. Kind 0 is linear, 1 a table and
// 2 the two's complement form, and editing the grid's values moves the editor to kind 1. Message
// answers are queued before the click that asks for them.
class SensorEditor : public SensorEditorFixture {
protected:
    void chooseGroup(int option) { ed().User_Sensor_Type_option[size_t(option)].setValue(true); }
};

TEST_F(SensorEditor, OpensANegativeLinearDefinition) {
    // Gain 2, offset 1, no decimals, limits -3 and 200; the checks below find each of them in its
    // field.
    setLinearSensor(7, "L2C", "2", "1", "0", "-3", "200");
    log().Log_Sens_Def_Tab[7][1] = "X";
    log().Log_Sens_Def_Tab[7][3] = "Tmp";
    open(7);
    auto &e = ed();
    EXPECT_EQ(e.txt_SensorName.text(), "X_new");
    EXPECT_EQ(kind(), 2);
    EXPECT_EQ(e.frame_Linear.caption(), "Linear 2c control");
    EXPECT_TRUE(e.frame_Linear.visible());
    const QStringList points{e.txt_Create_Sens[0].text(), e.txt_Create_Sens[1].text(),
                             e.txt_Create_Sens[2].text(), e.txt_Create_Sens[3].text()};
    // The first and third fields are the fixed count positions 127 and 128, where the signed
    // reading jumps from its highest to its lowest value, so they are locked.
    EXPECT_EQ(points, (QStringList{"127", "25", "128", "-25"}));
    EXPECT_FALSE(e.txt_Create_Sens[0].enabled());
    EXPECT_FALSE(e.txt_Create_Sens[2].enabled());
    // The group text "Tmp" in the definition selects option 6.
    EXPECT_TRUE(e.User_Sensor_Type_option[6].value());
    EXPECT_EQ(e.txt_SensorMin.text(), "-3");
    EXPECT_EQ(e.txt_SensorMax.text(), "200");
    EXPECT_EQ(e.txt_SensorGain.text(), "2");
    // One row more than the other kinds: 127 gets a row of its own beside 128, so both sides of
    // the jump are listed.
    EXPECT_EQ(e.Sensor_grid.rows(), 36);
    EXPECT_EQ(out(18), "255"); // 1 + 2 x 127 at no decimals
}

TEST_F(SensorEditor, AStatusDefinitionChangesOnlyNameAndGroup) {
    log().Log_Sens_Def_Tab[9] = {"9", "Gear", "Status1", "Col", "x", "3", "7", "8"};
    auto &e = ed();
    // Set before opening, so that a gain taken from the definition, whose gain cell holds 7, would
    // overwrite the 4 and be noticed.
    e.txt_SensorGain.setText("4");
    open(9);
    EXPECT_EQ(e.txt_SensorName.text(), "Gear_new");
    EXPECT_TRUE(e.User_Sensor_Type_option[4].value());
    EXPECT_EQ(kind(), 0);
    EXPECT_EQ(e.txt_SensorGain.text(), "4");
    EXPECT_EQ(e.txt_SensorUnit.text(), "Unit");
}

TEST_F(SensorEditor, FieldsRefillTheGridUntilTheListIsFirstUsed) {
    auto &e = ed();
    // Arrow keys on a list never opened choose entries without opening them.
    e.View_Log_Sensor_Combo.setListIndex(3);
    EXPECT_EQ(e.txt_SensorName.text(), "MySensor") << "not dropped down yet";
    EXPECT_FALSE(e.Sensor_combo_dropped);
    e.txt_SensorUnit.setText("kPa");
    EXPECT_EQ(out(1), "[kPa]");
    e.View_Log_Sensor_Combo.dropDown();
    EXPECT_TRUE(e.Sensor_combo_dropped);
    e.View_Log_Sensor_Combo.setListIndex(5);
    // List entry 5 is sensor 4: the entries run one ahead of the table's slots. An opened sensor
    // gets "_new" added to its name.
    EXPECT_EQ(e.txt_SensorName.text(), "S4_new");
    e.txt_SensorUnit.setText("bar");
    // The empty brackets are the unit of the sensor just chosen; the typed "bar" no longer reaches
    // the grid.
    EXPECT_EQ(out(1), "[]") << "after the first opening no field refills";
}

TEST_F(SensorEditor, GridAndDiagramFollowTheKind) {
    auto &e = ed();
    e.txt_SensorDecimals.setText("2");
    e.Fill_Sensor_Grid();
    EXPECT_EQ(e.Sensor_grid.rows(), 35);
    // The first column is in volts at 51 counts a volt: 0.16 x 51 = 8.16, which gain 1 and offset
    // 0 pass on unchanged.
    EXPECT_EQ(e.Sensor_grid.textMatrix(3, 0), "0.16");
    EXPECT_EQ(out(3), "8.16");
    EXPECT_EQ(e.Sensor_grid.textMatrix(34, 2), "255.0");
    EXPECT_EQ(e.Sensor_grid.width(), 550 * 3 + 590 + 100);

    e.Sensor_Type[2].setValue(true);
    // Changing the decimals is what refills the grid for the new kind.
    e.txt_SensorDecimals.setText("0");
    EXPECT_EQ(e.Sensor_grid.rows(), 36);
    // The last row is count 255, which reads as 255 - 256 = -1 in two's complement.
    EXPECT_EQ(out(35), "-1");
    EXPECT_EQ(e.Sensor_chart.rowCount(), 33);
    // The diagram leaves out the closing 255 row and ends at 248, which reads as 248 - 256 = -8.
    EXPECT_EQ(e.Sensor_chart.rowLabel(33), "248");
    EXPECT_EQ(e.Sensor_chart.data(33, 1), -8);
    EXPECT_EQ(e.Sensor_chart.axisY.title, "[Unit]");

    // A table without a chosen definition keeps the Out column.
    e.Sensor_Type[1].setValue(true);
    e.Sensor_grid.setTextMatrix(5, 3, "kept");
    e.Fill_Sensor_Grid();
    EXPECT_EQ(e.Sensor_grid.rows(), 35);
    EXPECT_EQ(e.Sensor_grid.textMatrix(34, 0), "32");
    EXPECT_EQ(out(5), "kept");
}

TEST_F(SensorEditor, TableDefinitionShowsItsPoints) {
    setTableSensor(12, risingTable(), "1");
    log().Log_Sens_Def_Tab[12][1] = "T";
    open(12);
    EXPECT_EQ(kind(), 1);
    EXPECT_FALSE(ed().frame_Linear.visible());
    // Point 32 lies at 32 x 8 = 256 counts, just past full scale: 256 / 51 = 5.02 V and 256 / 2.55
    // = 100.4 %.
    EXPECT_EQ(ed().Sensor_grid.textMatrix(34, 1), "5.02");
    EXPECT_EQ(ed().Sensor_grid.textMatrix(34, 2), "100.4");
    EXPECT_EQ(out(2), "10");
    EXPECT_EQ(out(34), "1034"); // 10 + 32 x 32
}

TEST_F(SensorEditor, GridKeys) {
    auto &e = ed();
    e.Fill_Sensor_Grid();
    ui::Grid &g = e.Sensor_grid;
    g.setCell(5, 3);
    e.Sensor_grid_Click();
    // Key codes 52 and 50 are the digits 4 and 2. The first digit replaces the cell's old text
    // instead of adding to it.
    for (int key : {52, 50})
        e.Sensor_grid_KeyUp(key, 0);
    EXPECT_EQ(out(5), "42");
    // Typing alone leaves the kind as it was; Enter takes the value over, turns the sensor into a
    // table and redraws the diagram.
    EXPECT_EQ(kind(), 0);
    e.Sensor_grid_KeyUp(13, 0);
    EXPECT_EQ(kind(), 1);
    EXPECT_FALSE(e.frame_Linear.visible());
    // Grid row 5 is diagram row 4, because the points start at grid row 2 but at diagram row 1.
    EXPECT_EQ(e.Sensor_chart.data(4, 1), 42);

    // Enter on the last row types nothing and keeps the kind.
    e.Sensor_Type[0].setValue(true);
    g.setCell(34, 3);
    e.Sensor_grid_KeyUp(13, 0);
    EXPECT_EQ(kind(), 0);
}

TEST_F(SensorEditor, ToolsChangeTheSelectedRowsAndSwitchToTable) {
    auto &e = ed();
    ui::Grid &g = e.Sensor_grid;
    for (int r = 2; r < 35; ++r)
        g.setTextMatrix(r, 3, "20");
    g.setTextMatrix(7, 3, "");
    // Selected from the bottom up, so the row is greater than the selection's end. The tools have
    // to sort the two, and rows 5 and 10 prove that nothing outside 6..9 changes.
    g.setRow(9);
    g.setRowSel(6);
    e.scale_table_text.setText("110");
    e.scale_table.click();
    EXPECT_EQ(kind(), 1);
    // 20 x 110 % = 22 in the selected rows; the empty cell stays empty instead of becoming 0.
    EXPECT_EQ((QStringList{out(5), out(6), out(7), out(8), out(9), out(10)}),
              (QStringList{"20", "22", "", "22", "22", "20"}));
    e.set_table_text.setText("1,5");
    e.set_table.click();
    // Setting writes the text as typed, comma included, and fills the empty cell too.
    EXPECT_EQ(out(7), "1,5");
    // Back to linear first, so that the next check shows plus switching the kind itself. The grid
    // keeps its values meanwhile.
    e.Sensor_Type[0].setValue(true);
    e.plus.click();
    EXPECT_EQ(kind(), 1);
    // The comma in "1,5" is read as a decimal point, and plus adds 1.
    EXPECT_EQ(out(6), "2.5");
}

TEST_F(SensorEditor, OnlySteepChangesTheAngleOfTheSelectedRows) {
    auto &e = ed();
    ui::Grid &g = e.Sensor_grid;
    for (int r = 2; r < 35; ++r)
        g.setTextMatrix(r, 3, "20");
    // A cell that is no number, to see that the tool passes over it without losing count of the
    // rows.
    g.setTextMatrix(7, 3, "x");
    g.setRow(9);
    g.setRowSel(6);
    // These three buttons must change neither the values nor the kind, so the steep check below
    // still starts from untouched rows.
    for (ui::CommandButton *b : {&e.flat, &e.steep_L, &e.flat_L}) {
        b->click();
        EXPECT_EQ(out(9), "20") << b->name().toStdString();
        EXPECT_EQ(kind(), 0) << b->name().toStdString();
    }
    e.steep.click();
    EXPECT_EQ(kind(), 1);
    // Each row gains its distance from the top of the selection: row 6 adds 0, row 8 adds 2 and
    // row 9 adds 3. Row 7 would add 1 but keeps its "x".
    EXPECT_EQ((QStringList{out(5), out(6), out(7), out(8), out(9), out(10)}),
              (QStringList{"20", "20", "x", "22", "23", "20"}));
    EXPECT_FALSE(e.frame_Linear.visible());
}

TEST_F(SensorEditor, CreateSensorFillsGainAndOffset) {
    auto &e = ed();
    e.txt_Create_Sens[0].setText("0.49");
    e.txt_Create_Sens[2].setText("4.51");
    e.txt_SensorDecimals.setText("0");
    e.cmd_EditSensor.click();
    // The two points lie 4.02 V apart, which is 4.02 x 51 = 205.02 counts, for a rise from 0 to
    // 100: 100 / 205.02 = 0.48776. The offset then brings 0.49 V, or 24.99 counts, to 0.
    EXPECT_EQ(e.txt_SensorGain.text(), "0.487757291971515");
    EXPECT_EQ(e.txt_SensorOffset.text(), "-12.1890547263682");
    EXPECT_EQ(out(34), "112"); // -12.19 + 0.4878 x 255
}

TEST_F(SensorEditor, SavingWritesTheGroupsSlot) {
    const auto before39 = log().Log_Sens_Def_Tab[39], before41 = log().Log_Sens_Def_Tab[41];
    // One answer for each of the two saves below, as both slots already hold a sensor.
    fakes->messages->answers = {Answer::Yes, Answer::Yes};
    auto &e = ed();
    e.txt_SensorName.setText("Mine");
    e.txt_SensorGain.setText("1,5");
    e.txt_SensorOffset.setText("2");
    e.txt_SensorUnit.setText("%");
    e.cmd_SaveSensor.click();
    // The group preset in the editor owns slot 40; its neighbours are compared as well, to catch a
    // save that is off by one.
    const auto &d = log().Log_Sens_Def_Tab[40];
    EXPECT_EQ(d[1], "Mine");
    EXPECT_EQ(d[2], "LIN");
    // The comma typed in the gain is stored as a point.
    EXPECT_EQ(d[6], "1.5");
    EXPECT_EQ(d[0], "40");
    EXPECT_EQ(d[3], "Sys");
    EXPECT_EQ(log().Log_Sens_Def_Tab[39], before39);
    EXPECT_EQ(log().Log_Sens_Def_Tab[41], before41);
    EXPECT_EQ(log().Sensor_count, 120);
    EXPECT_TRUE(log().Unsaved_Log_File);
    EXPECT_TRUE(log().First_Important_Log_File_Change);
    EXPECT_FALSE(ui::form<logwin::KV_Log>().shown()) << "the editor stays in front";
    EXPECT_FALSE(ui::form<logwin::KV_Log_Setup>().shown());
    EXPECT_FALSE(e.Save_sensor_frame.visible());
    e.Save_mnu.click();
    EXPECT_TRUE(e.Save_sensor_frame.visible());
    // Every list shows the new name at once.
    EXPECT_EQ(ui::form<logwin::KV_Log_Setup>().Log_Sensor_combo[0].list(40), "Mine");
    // This list runs one entry ahead of the slots, so slot 40 is entry 41 here but entry 40 in the
    // setup window's list.
    EXPECT_EQ(e.View_Log_Sensor_Combo.list(41), "Mine, LIN");

    // Group 0 saves to slot 0, and kind 1 is stored under the type name "Tab".
    chooseGroup(0);
    e.Sensor_Type[1].setValue(true);
    e.cmd_SaveSensor_Click();
    EXPECT_EQ(log().Log_Sens_Def_Tab[0][2], "Tab");
    EXPECT_EQ(fakes->messages->shown.size(), 2u) << "each save replaced a saved sensor";
}

TEST_F(SensorEditor, SavingOverASavedSensorAsksNamingItAndItsChannels) {
    ui::qt::QtViewHost *views = installQtViews();
    log().Log_Row_Def[7][1] = "AN7";
    // Column 3 of a channel's definition names its sensor slot, which ties AN7 to slot 40 and puts
    // it in the question.
    log().Log_Row_Def[7][3] = "40";
    auto &e = ed();
    e.show();
    ui::qt::flushRedraws();
    auto *save = qobject_cast<QPushButton *>(views->windowOf(e)->widgetOf(e.cmd_SaveSensor));
    ASSERT_NE(save, nullptr);
    const QString question =
        "Sensor definition 40 holds \"S40\", used by AN7.\r\nSaving \"Mine\" replaces it, "
        "and that channel then converts through the new sensor.\r\n\r\nReplace \"S40\"?";
    struct Case {
        const char *what;
        std::deque<Answer> answers; // none: Enter on the question
        bool saved;
    };
    // Yes has to come last: it renames slot 40 to "Mine", after which the expected question about
    // "S40" would no longer match.
    const Case cases[] = {{"No", {Answer::No}, false}, {"Enter", {}, false}, {"Yes", {Answer::Yes}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, so a refused save is compared with the whole table as it
        // stood just before.
        const auto before = log().Log_Sens_Def_Tab;
        fakes->messages->shown.clear();
        fakes->messages->answers = c.answers;
        e.Save_mnu.click();
        e.txt_SensorName.setText("Mine");
        e.txt_SensorGain.setText("2");
        // Lets the real widgets catch up with the frame that was just opened, since the click goes
        // to the button itself and not to the form's handler.
        ui::qt::flushRedraws();
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        EXPECT_EQ(fakes->messages->shown[0].text, question);
        EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(log().Log_Sens_Def_Tab[40][1], c.saved ? "Mine" : "S40");
        EXPECT_EQ(e.Save_sensor_frame.visible(), !c.saved) << "kept open to choose another group";
        EXPECT_EQ(log().Unsaved_Log_File, c.saved);
        if (!c.saved) {
            EXPECT_EQ(log().Log_Sens_Def_Tab, before);
        }
    }
    // Raw values are counts times 128: 128 x 10 is 10 counts, and gain 2 makes 20.
    EXPECT_EQ(logging::Forward_Log_Sensor_Calc(logging::state(), 40, 128 * 10), 20)
        << "AN7 converts through the new sensor";

    // Saved again unchanged: nothing goes, nothing is asked.
    fakes->messages->shown.clear();
    e.Save_mnu.click();
    ui::qt::flushRedraws();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(fakes->messages->shown.empty());
}

// A saved definition that a channel converts through: every row of the open log follows it at
// once, not only the rows that come after, so a column never mixes two sensors.
TEST_F(SensorEditor, SavingAChannelsSensorConvertsEveryRowOfTheLogAgain) {
    constexpr int kChannel = 5, kRows = 40;
    auto &t = log();
    setLinearSensor(40, "LIN", "1", "0");
    t.Log_Row_Def[kChannel][3] = "40";
    t.session.Log_rows = kRows;
    t.session.Log_channel_count = 47;
    for (int r = 1; r <= kRows; ++r)
        t.session.LogRawArray.row(r)[kChannel] = 100 + 7 * r;
    // Converts the log through the old definition first, so that there are stale values for the
    // save to replace.
    ui::form<logwin::KV_Log>().KV_Show_LogArray_Data();
    const double first = t.session.LogArray.at(1, kChannel + 1);
    // 107 / 128 = 0.836, shown as 0.84 at two decimals with gain 1 and offset 0.
    ASSERT_DOUBLE_EQ(first, 0.84) << "107 through the old definition";

    auto &e = ed();
    e.txt_SensorName.setText("Mine");
    e.txt_SensorGain.setText("3");
    e.txt_SensorOffset.setText("5");
    fakes->messages->answers = {Answer::Yes}; // replace the channel's saved sensor
    e.cmd_SaveSensor.click();
    ASSERT_EQ(t.Log_Sens_Def_Tab[40][1], "Mine");
    // Makes sure that the save changed the values at all; the loop then holds every row, not only
    // the first, against the converter.
    EXPECT_NE(t.session.LogArray.at(1, kChannel + 1), first);
    for (int r = 1; r <= kRows; ++r) {
        const std::optional<double> expected =
            logging::Forward_Log_Sensor_Calc(logging::state(), 40, t.session.LogRawArray.at(r, kChannel));
        ASSERT_TRUE(expected);
        EXPECT_DOUBLE_EQ(t.session.LogArray.at(r, kChannel + 1), *expected) << "row " << r;
    }
}

TEST_F(SensorEditor, ASlotNotInUseIsReportedAndNothingChanges) {
    // With 40 sensors the slots in use are 0 to 39, so the preset group's slot 40 is just outside.
    log().Sensor_count = 40;
    const auto before = log().Log_Sens_Def_Tab;
    ed().txt_SensorName.setText("Lost?");
    ed().cmd_SaveSensor_Click();
    EXPECT_EQ(log().Log_Sens_Def_Tab, before);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_TRUE(fakes->messages->shown[0].text.contains("not in use"));
    EXPECT_FALSE(log().Unsaved_Log_File);
}

TEST_F(SensorEditor, ConverterBothWays) {
    setLinearSensor(3, "LIN", "0.5", "10", "2", "0", "255");
    open(3);
    auto &e = ed();
    e.Text2.setText("2,5");
    e.cmd_Frw_Calc.click();
    EXPECT_EQ(e.Text1.text(), "73.75"); // 10 + 0.5 x 127.5
    e.Text1.setText("73.75");
    e.cmd_Rev_Calc.click();
    // Back from 73.75: (73.75 - 10) / 0.5 = 127.5 counts, rounded to 128, and 128 / 51 = 2.51 V,
    // so the way back does not return the 2.5 typed.
    EXPECT_EQ(e.Text2.text(), "2.51"); // 127.5 counts, half to even
    e.Text2.setText("volts");
    e.Text1.setText("same");
    // Text that is no number converts to nothing, and both fields keep what they held.
    e.cmd_Frw_Calc.click();
    e.cmd_Rev_Calc.click();
    EXPECT_EQ(e.Text1.text(), "same");
    EXPECT_EQ(e.Text2.text(), "volts");
}

TEST_F(SensorEditor, TheTesterConvertsThroughTheSensorShown) {
    setLinearSensor(3, "LIN", "0.5", "10", "2", "0", "255");
    auto &e = ed();
    struct Case {
        const char *what;
        std::function<void()> show;
        QString out;
    };
    // The cases build on each other and must run in this order: the third changes the offset of
    // the sensor that the second one opened, giving 0.5 x 127.5 = 63.75.
    const Case cases[] = {
        {"typed, never chosen in the list",
         [&] {
             e.txt_SensorGain.setText("2");
             e.txt_SensorOffset.setText("1");
         },
         "256.00"}, // 1 + 2 x 127.5
        {"chosen in the list", [&] { open(3); }, "73.75"},
        {"chosen, then changed", [&] { e.txt_SensorOffset.setText("0"); }, "63.75"},
        {"a table typed into the grid",
         [&] {
             e.Sensor_Type[1].setValue(true);
             for (int r = 2; r < 35; ++r)
                 e.Sensor_grid.setTextMatrix(r, 3, QString::number(r - 2));
         },
         "15.94"}, // between points 15 and 16 of 0, 1, 2, ...
    };
    for (const Case &c : cases) {
        c.show();
        e.Text2.setText("2,5");
        // A mark that no conversion gives, so a result left from the case before cannot pass for a
        // new one.
        e.Text1.setText("?");
        e.cmd_Frw_Calc.click();
        EXPECT_EQ(e.Text1.text(), c.out) << c.what;
        e.Text2.setText("?");
        e.cmd_Rev_Calc.click();
        // The same in each case, as every sensor leads back to about 127.5 counts, which round to
        // 128.
        EXPECT_EQ(e.Text2.text(), "2.51") << c.what;
    }
}

TEST_F(SensorEditor, OkHidesAndShowsTheMainWindow) {
    auto &e = ed();
    e.show();
    e.cmd_OK.click();
    EXPECT_FALSE(e.shown());
    // The main window is brought up through the command interface, recorded here by a fake, and
    // exactly once.
    EXPECT_EQ(commands.calls, QStringList{"showMainWindow"});
    e.Sens_test_view.click();
    EXPECT_FALSE(e.Sensor_tester_frame.visible());
}

} // namespace
