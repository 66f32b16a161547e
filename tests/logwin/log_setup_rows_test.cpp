// The log-settings window's channel rows: the sensor choice and its refresh, the fills
// from the tables, the layout and the close; the car-settings window's handlers.
#include <gtest/gtest.h>

#include "ChannelTables.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectNotice.h"
#include "support/AppFixture.h"
#include "support/QuietCommands.h"

namespace {

using logwin::KV_CarSettings;
using logwin::KV_Log;
using logwin::KV_Log_Setup;

// Drives the setup window, the log window and the car-settings window against one shared log
// state, and checks cells, controls, input slots and change flags together. The fixture fills the
// channels, draws the setup window from them and then marks the controls ready, so what a test
// does afterwards counts as a user's edit. Fills go from cells to controls and leave the flags
// alone, while edits go from a control to its cell and raise them. Recorded commands stand in for
// the main window's refresh, which lets tests check its order.
class LogSetupRows : public testing_support::AppFixture {
protected:
    LogSetupRows() {
        logWindow().carDataSource = nullptr;
        auto &t = log();
        testing_support::fillEveryChannel(t);
        setup().Update_KV_Log_Setup_controls();
        app().logView.Log_controls_ready = true;
    }
    logging::LogState &log() { return app().log; }
    KV_Log_Setup &setup() { return ui::form<KV_Log_Setup>(); }
    KV_Log &logWindow() { return ui::form<KV_Log>(); }
    KV_CarSettings &car() { return ui::form<KV_CarSettings>(); }
    // Records the recalculation (its progress) and the chart's redraw after the commands.
    void followLogWindow() {
        // The recalculation is noticed through its progress hook, so there have to be rows for it
        // to work on.
        log().session.Log_rows = 2;
        logWindow().progressHook = [this](int) { once("recalculation"); };
        logWindow().chart().MSChart1.subscribe([this] { once("chart"); });
        // Show_Log_Row_Def gives the chosen channel's selector box its caption.
        logWindow().selector().Check_SignalsToView[3].setCaption("before");
        // Subscribed after the caption is set to a placeholder, so the placeholder itself is not
        // recorded and the real caption is certain to differ from it.
        logWindow().selector().Check_SignalsToView[3].subscribe([this] { once("Show_Log_Row_Def"); });
    }
    // Collapses only neighbouring repeats: progress reported several times in a row becomes one
    // entry, while a chart redraw before and another after the recalculation stay two.
    void once(const QString &what) {
        if (commands.calls.isEmpty() || commands.calls.back() != what) commands.calls << what;
    }
    testing_support::RecordedRefresh commands;

private:
    // Declared after the recorder it points to, so it is constructed later and destroyed earlier;
    // swapping the two members would leave the pointer outliving its target.
    testing_support::InstalledCommands installed_{&commands};
};

TEST_F(LogSetupRows, AUsersChoiceOnAnInputSetsItsSlotTheTwinAndRefreshesInOrder) {
    followLogWindow();
    // Channels 3 and 37 share input slot 3. Choosing entry 5 on the first must therefore write 5
    // into both rows and both lists, and into the slot once.
    setup().Log_Sensor_combo[3].setListIndex(5);

    EXPECT_EQ(log().Log_Row_Def[3][3], "5");
    EXPECT_EQ(log().an_sel[3], 5);
    EXPECT_EQ(setup().Log_Sensor_combo[37].listIndex(), 5);
    EXPECT_EQ(log().Log_Row_Def[37][3], "5");
    EXPECT_TRUE(log().Changed_LogMem_Sensors);
    EXPECT_TRUE(log().Unsaved_Log_File);
    // The chart follows the channel's change, the main and tuning windows the input's sensor
    // after it, and the chart draws the recalculated rows last.
    EXPECT_EQ(commands.calls, (QStringList{"chart", "Show_Log_Row_Def", "Update_Tabs", "Update_All",
                                           "Update_scroll_change", "recalculation", "chart"}));
    EXPECT_EQ(logWindow().selector().Check_SignalsToView[3].caption(), "Custom3 [u5]");
}

TEST_F(LogSetupRows, SlotsOfTheChannelsAndChoicesDuringAFill) {
    using core::Edit;
    // The slot is the place in an_sel that the channel feeds. It is not the channel number in
    // general: 7 feeds slot 7, but 41 feeds slot 15 and 42 feeds slot 16, while 9 feeds none.
    struct Case {
        int channel;
        Edit edit;
        int slot; // -1: none
        // The main window redraws only for an input's sensor: it shows no other channel's.
        bool refreshed;
    };
    const Case cases[] = {
        {41, Edit::User, 15, true}, {42, Edit::User, 16, true},  {9, Edit::User, -1, false},
        {7, Edit::Fill, 7, false},  {41, Edit::Fill, 15, false},
    };
    for (const Case &c : cases) {
        const bool user = c.edit == Edit::User;
        SCOPED_TRACE(testing::Message() << c.channel << (user ? " user's" : " filling"));
        // Zeroing the slots makes the later count exact: after a choice of sensor 4, a single 4
        // may be found, or none for a channel without a slot. The flags and calls are cleared too,
        // because the previous pass leaves its own behind.
        log().an_sel.fill(0);
        log().Changed_LogMem_Sensors = log().Unsaved_Log_File = false;
        commands.calls.clear();
        EXPECT_TRUE(setup().applySensorChoice(c.channel, 4, c.edit));
        EXPECT_EQ(log().Log_Row_Def[size_t(c.channel)][3], "4");
        EXPECT_EQ(setup().Log_Sensor_combo[size_t(c.channel)].listIndex(), 4);
        if (c.slot >= 0) {
            EXPECT_EQ(log().an_sel[size_t(c.slot)], 4);
        }
        EXPECT_EQ(std::count(log().an_sel.begin(), log().an_sel.end(), 4), c.slot >= 0 ? 1 : 0);
        // The two flags part here: a user's choice on channel 9 makes the log unsaved, yet feeds
        // no input and so leaves the sensor flag down. A fill raises neither.
        EXPECT_EQ(log().Changed_LogMem_Sensors, user && c.slot >= 0);
        EXPECT_EQ(log().Unsaved_Log_File, user);
        EXPECT_EQ(commands.calls.contains("Update_Tabs"), c.refreshed);
        // Takes the choice back so that channel 41, which comes twice, starts its second pass
        // without sensor 4 shown. This runs the list's own handler, whose traces the next pass
        // clears at its top.
        setup().Log_Sensor_combo[size_t(c.channel)].setListIndex(-1);
    }
}

// A fill inside another (the settings' choices inside the whole settings' fill) leaves the
// controls busy until the outer one ends: a choice meanwhile marks nothing changed.
TEST_F(LogSetupRows, AFillInsideAnotherKeepsTheControlsBusyUntilTheOuterEnds) {
    log().Changed_LogMem_Sensors = log().Unsaved_Log_File = false;
    {
        // Nesting is the point: if the inner object simply set the controls ready as it ended, the
        // choice of entry 4 below would raise both flags. The row is still written while the
        // controls are busy.
        logwin::ControlsBusy outer;
        { logwin::ControlsBusy inner; }
        setup().Log_Sensor_combo[41].setListIndex(4);
        EXPECT_EQ(log().Log_Row_Def[41][3], "4");
        EXPECT_FALSE(log().Changed_LogMem_Sensors || log().Unsaved_Log_File) << "a fill's choice";
    }
    // The outer object's end brings back the ready state the fixture had set, so the next choice,
    // entry 5, raises both flags.
    EXPECT_TRUE(app().logView.Log_controls_ready);
    setup().Log_Sensor_combo[41].setListIndex(5);
    EXPECT_TRUE(log().Changed_LogMem_Sensors && log().Unsaved_Log_File) << "the user's choice";
}

TEST_F(LogSetupRows, AnEntryTheListLacksChangesNothing) {
    setup().Log_Sensor_combo[3].setListIndex(2);
    commands.calls.clear();
    log().Unsaved_Log_File = false;
    // Each pair fails for its own reason: 10 is past the end of the list, -2 is below the -1 that
    // means no sensor, channel 70 has no sensor list, and 129 is one past the last channel, 128.
    for (auto [channel, sensor] : {std::pair{3, 10}, {3, -2}, {70, 0}, {129, 0}}) {
        EXPECT_FALSE(setup().applySensorChoice(channel, sensor, core::Edit::User))
            << channel << " " << sensor;
    }
    // A refusal must come before anything is written, so the list, the slot, the recorded calls
    // and the flag are all compared with the state left by the accepted choice of 2.
    EXPECT_EQ(setup().Log_Sensor_combo[3].listIndex(), 2);
    EXPECT_EQ(log().an_sel[3], 2);
    EXPECT_TRUE(commands.calls.isEmpty());
    EXPECT_FALSE(log().Unsaved_Log_File);
}

TEST_F(LogSetupRows, RowDefinitionsShowInBothWindows) {
    // A reference into the live table. Each channel below gets its own special cell, so one fill
    // can show all the cases without one hiding another.
    auto &a = log().Log_Row_Def;
    a[3][3] = "5";
    a[4][2] = "A name of twenty ch";
    a[4][3] = "N4"; // the channel's own name: its own unit text
    a[5][7] = "0";  // hidden although logged
    a[6][6] = "0";  // not logged
    // This 1 must lose against the 0 in column 6: the view box of a channel that is not logged
    // comes out unticked and disabled.
    a[6][4] = "1";
    a[8][8] = "1"; // sensor locked
    a[9][9] = "";  // no sensor list
    a[10][10] = "0";
    a[70][3] = "POW"; // codes stay
    // Made stale on purpose: the slot can hold 5 afterwards only if the fill itself brings it in
    // line with the row.
    log().an_sel[3] = 0;
    setup().Show_Log_Row_Def();

    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_FALSE(log().Unsaved_Log_File || log().Changed_LogMem_Sensors) << "a fill is no user's edit";
    EXPECT_EQ(setup().Log_Sensor_combo[3].listIndex(), 5);
    EXPECT_EQ(log().an_sel[3], 5) << "the input follows a fill";
    EXPECT_EQ(setup().Log_Sensor_combo[37].listIndex(), 5);
    EXPECT_EQ(a[70][3], "POW");
    const auto &view = logWindow().selector().Check_SignalsToView;
    // The caption cuts the name to its first 15 characters before the unit in brackets, while the
    // setup window's text box keeps all 19.
    EXPECT_EQ(view[4].caption(), "A name of twent [N4]");
    EXPECT_EQ(setup().txt_CustomSignalName[4].text(), "A name of twenty ch");
    // Hiding a channel has to reach six controls in two windows: four in the setup window and two
    // in the log window's selector. A control added to the row belongs in this list.
    for (const ui::Control *c : std::initializer_list<const ui::Control *>{
             &setup().label_SignalName[5], &setup().txt_CustomSignalName[5], &setup().Log_Sensor_combo[5],
             &setup().LogSignal_Check[5], &view[5], &logWindow().selector().Secondary_Check[5]})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_EQ(view[6].value(), 0);
    EXPECT_FALSE(view[6].enabled());
    EXPECT_FALSE(logWindow().selector().Secondary_Check[6].enabled());
    EXPECT_TRUE(setup().label_SignalName[6].visible());
    EXPECT_FALSE(setup().Log_Sensor_combo[8].enabled());
    EXPECT_EQ(setup().Log_Sensor_combo[8].backColor(), QColor(240, 240, 240));
    // Channel 7 is the counterpart to the locked channel 8, as channel 11 is to channel 10 below;
    // without them a fill that disabled everything would pass.
    EXPECT_TRUE(setup().Log_Sensor_combo[7].enabled());
    EXPECT_FALSE(setup().Log_Sensor_combo[9].visible());
    EXPECT_FALSE(setup().txt_CustomSignalName[10].enabled());
    EXPECT_TRUE(setup().txt_CustomSignalName[11].enabled());
}

TEST_F(LogSetupRows, WithoutSensorsTheListsAreEmpty) {
    const auto definitionsRead = [] {
        core::ErrorScope es(QString{});
        project::projectNotice().tell(project::ProjectEvent::DefinitionsRead, es);
    };
    // The editor is loaded before the notice is told, since its list is expected to follow as a
    // listener. The setup window is loaded already by the fixture.
    auto &editor = ui::form<logwin::KV_Sensor_Editor>();
    log().Sensor_count = 0;
    definitionsRead();
    for (int c : {0, 63})
        EXPECT_EQ(setup().Log_Sensor_combo[size_t(c)].listCount(), 0);
    EXPECT_EQ(editor.View_Log_Sensor_Combo.items(), QStringList{"< Not used >"});
    log().Sensor_count = 2;
    definitionsRead();
    EXPECT_EQ(setup().Log_Sensor_combo[0].listCount(), 2);
    // The editor's list starts with an entry for no sensor, so sensor k stands at entry k + 1; the
    // setup window's list has no such entry and sensor k stands at entry k.
    EXPECT_EQ(editor.View_Log_Sensor_Combo.items(), (QStringList{"< Not used >", "S0, LIN", "S1, LIN"}));
}

TEST_F(LogSetupRows, UserEditsOfTheRowsAndOptions) {
    // Channels 18 and 17 lie on either side of a limit: the same typing is ignored for 18 and
    // stored for 17.
    setup().txt_CustomSignalName[18].setText("Mine");
    EXPECT_NE(log().Log_Row_Def[18][2], "Mine");
    EXPECT_FALSE(log().Unsaved_Log_File);
    setup().txt_CustomSignalName[17].setText("Mine");
    EXPECT_EQ(log().Log_Row_Def[17][2], "Mine");
    EXPECT_TRUE(log().Unsaved_Log_File && log().Changed_LogMem_Sensors);

    // Draws the rows anew, so the text typed into the box of channel 18, which was never stored,
    // does not linger into the next step. The flags are cleared after it because the name edit
    // raised them.
    setup().Show_Log_Row_Def();
    log().Unsaved_Log_File = log().Changed_LogMem_Sensors = false;
    setup().LogSignal_Check[20].setValue(0);
    EXPECT_EQ(log().Log_Row_Def[20][6], "0");
    EXPECT_FALSE(logWindow().selector().Check_SignalsToView[20].visible()) << "shown again: not logged";
    EXPECT_FALSE(log().Unsaved_Log_File) << "the flags stay";

    // Switching automatic saving off stores 0 and also hides the file settings frame; the button
    // clicked below brings the frame back.
    setup().check_AutoSave.setValue(0);
    EXPECT_EQ(log().Log_Settings_Tab[13][2], "0");
    EXPECT_TRUE(log().Unsaved_Log_File);
    EXPECT_FALSE(log().Changed_LogMem_Sensors) << "how the PC saves is nothing to write to the box";
    EXPECT_FALSE(setup().Log_File_Settings_frame.visible());
    setup().Car_Settings_cmd.click();
    EXPECT_TRUE(setup().Log_File_Settings_frame.visible());
}

TEST_F(LogSetupRows, LayoutScrollAndClose) {
    auto &t = log().Log_Row_Def;
    // Hides channels 74 to 128, which leaves 73 as the last one shown, so the layout figures below
    // rest on a known set of rows.
    for (int c = 74; c < 129; ++c)
        t[size_t(c)][7] = "0";
    setup().Show_Log_Row_Def();
    setup().Form_Resize();
    EXPECT_EQ(setup().frame_Signal_Names.height(), 16125);
    EXPECT_TRUE(setup().VScroll1.visible());
    EXPECT_EQ(setup().VScroll1.height(), 9615 - 800);
    // Nine steps of 240 below 525 give 2685. Channel 73 therefore does not continue one long
    // column from channel 0 but stands in a column that starts again at the top.
    EXPECT_EQ(setup().label_SignalName[73].top(), 525 + 9 * 240);
    // The bar's value is the distance the frame moves up, so 3000 puts its top at -3000.
    setup().VScroll1.setValue(3000);
    EXPECT_EQ(setup().frame_Signal_Names.top(), -3000);

    // Tall enough for the whole frame of 16125, so the bar is not needed. Its value must return to
    // 0 as it disappears, or the frame would stay shifted with no way to move it back.
    setup().setHeight(16125 + 600);
    setup().Form_Resize();
    EXPECT_FALSE(setup().VScroll1.visible());
    EXPECT_EQ(setup().VScroll1.value(), 0);
    EXPECT_EQ(setup().frame_Signal_Names.top(), 0);

    setup().show();
    log().session.Log_rows = 2;
    bool recalculated = false;
    logWindow().progressHook = [&](int) { recalculated = true; };
    EXPECT_TRUE(app().logView.Log_window_open);
    // While the log window is open, closing the setup window reports false: the form is hidden
    // rather than unloaded. The progress hook proves that the close also recalculated the log.
    EXPECT_FALSE(app().forms.close<KV_Log_Setup>());
    EXPECT_FALSE(setup().shown());
    EXPECT_TRUE(recalculated);
}

TEST_F(LogSetupRows, SettingsShowInTheThreeWindows) {
    auto &s = log().Log_Settings_Tab;
    s[9][2] = "MPH";
    s[10][2] = "lbs";
    s[8][2] = "8,5";
    s[8][8] = "6";
    // Texts that are no plain number are spread over the cells to show how the boxes read them:
    // 8,5 becomes 8.5 and abc becomes 0, while 1000 passes unchanged.
    s[12][2] = "";
    s[12][3] = "abc";
    s[12][4] = "1000";
    s[19][2] = "";
    s[4][2] = "comment";
    s[7][2] = "9000";
    s[7][3] = "x";
    s[13][3] = "Run-";
    s[20][2] = "Box one";
    setup().Show_Log_Settings_tab();

    EXPECT_TRUE(car().Speed_option[0].value()) << "another letter case chooses nothing";
    EXPECT_TRUE(car().Weight_option[1].value());
    EXPECT_EQ(car().txt_Gearing[1].text(), "8.5");
    EXPECT_TRUE(logWindow().selector().Gear_option[5].value());
    EXPECT_EQ(car().txt_Weight.text(), "0");
    EXPECT_EQ(car().txt_Min_Hp.text(), "0");
    EXPECT_EQ(car().txt_Max_Hp.text(), "1000");
    EXPECT_EQ(car().txt_Unitname.text(), "Box one");
    EXPECT_EQ(log().Log_start_command, "La");
    EXPECT_EQ(logWindow().files().txt_Log_Free_Text.text(), "comment");
    // A stored start row of 9000 comes out as 6500, and the stop row x reads as 0.
    EXPECT_EQ(app().logView.rows.StartRow, 6500);
    EXPECT_EQ(app().logView.rows.StopRow, 0);
    EXPECT_EQ(setup().txt_Default_Save_Name.text(), "Run-");
    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_FALSE(log().Unsaved_Log_File || log().Changed_LogMem_Sensors);
    // Checks the direction of a fill: the boxes may show a normalised text, but the cells must
    // keep what was stored.
    EXPECT_EQ(s[10][2], "lbs");
    EXPECT_EQ(s[12][2], "") << "a fill stores nothing";

    // Gear 0 or 7 leaves the choice; compare mode keeps the view, and the settings' note
    // stays the open log's.
    s[8][8] = "7";
    s[19][2] = "Lb";
    // With compare mode on, the new start row of 10 must not be taken, which is why 6500 is still
    // expected below. The start command is no part of the view and does change.
    app().logView.Compare_mode = true;
    s[7][2] = "10";
    setup().Show_Log_Settings_tab();
    EXPECT_TRUE(logWindow().selector().Gear_option[5].value());
    EXPECT_EQ(log().Log_start_command, "Lb");
    EXPECT_EQ(logWindow().files().txt_Log_Free_Text.text(), "comment");
    EXPECT_EQ(logWindow().files().txt_Log_Free_Text_compare.text(), "");
    EXPECT_EQ(app().logView.rows.StartRow, 6500);
}

TEST_F(LogSetupRows, CarWindowKeysStoreAndUnitChangesConvertAtOnce) {
    auto &s = log().Log_Settings_Tab;
    car().txt_Weight.setText("1200");
    EXPECT_EQ(s[12][2], "1000") << "typing alone stores nothing";
    car().txt_Weight.keyUp(13);
    EXPECT_EQ(s[12][2], "1200");
    EXPECT_TRUE(log().Unsaved_Log_File && log().Changed_LogMem_Sensors);
    // Box g is stored in column g + 1 of row 8, so box 2 goes to column 3. The release of a key
    // other than Enter stores as well, and it stores the box's present text even when nothing was
    // typed.
    car().txt_Gearing[2].keyUp(37);
    EXPECT_EQ(s[8][3], "10.62");
    car().txt_Max_Hp.keyUp(37);
    EXPECT_EQ(s[12][4], "500");
    car().txt_Gearing[0].keyUp(37);
    EXPECT_EQ(s[8][1], "");

    car().txt_Weight.setText("1000");
    // The unit change converts with the factor 2.205, so 1000 becomes 2205, and it writes the box,
    // the weight cell and the unit cell in one go without a key release.
    car().Weight_option[1].setValue(true);
    EXPECT_EQ(car().txt_Weight.text(), "2205");
    EXPECT_EQ(s[12][2], "2205");
    EXPECT_EQ(s[10][2], "lbs");
    car().Weight_option[0].setValue(true);
    EXPECT_EQ(car().txt_Weight.text(), "1000");

    car().Speed_option[1].setValue(true);
    EXPECT_EQ(car().txt_Gearing[1].text(), "4.8") << "rounded as the calculator rounds";
    EXPECT_EQ(s[8][2], "4.8");
    EXPECT_EQ(s[9][2], "mph");
    car().Speed_option[0].setValue(true);
    EXPECT_EQ(car().txt_Gearing[1].text(), "7.72");

    // The torque unit has no bearing on the gearing, so the figure must survive this change
    // untouched.
    car().Torque_option[1].setValue(true);
    EXPECT_EQ(s[11][2], "ft-lbs");
    EXPECT_EQ(car().txt_Gearing[1].text(), "7.72");

    // Saved and opened again: the same boxes.
    car().Speed_option[2].setValue(true);
    const QString gearing = car().txt_Gearing[3].text();
    // Set by code without a key release, so the cell keeps the converted figure. The fill must
    // bring that figure back as it is, without converting it a second time for the selected unit.
    car().txt_Gearing[3].setText("0");
    setup().Show_Log_Settings_tab();
    EXPECT_EQ(car().txt_Gearing[3].text(), gearing);
    EXPECT_TRUE(car().Speed_option[2].value());
    // Back again: the figures the user had, not a rounding of the rounded ones.
    car().Speed_option[0].setValue(true);
    // Converting back from rounded text would drift: 7.72 / 3.6 kept to two decimals is 2.14, and
    // 2.14 * 3.6 gives 7.70. The loop covers gears 1 to 6 and leaves out box 0, which the
    // calculator fills.
    for (size_t g = 1; g <= 6; ++g)
        EXPECT_EQ(car().txt_Gearing[g].text(), logging::CarData{}.txt_Gearing[g]) << g;
    // A figure typed since converts as typed.
    car().Speed_option[2].setValue(true);
    // Typed text replaces the remembered figure, so the conversion starts from 2 and gives 2 * 3.6
    // = 7.2 rather than the earlier 7.72.
    car().txt_Gearing[1].setText("2");
    car().Speed_option[0].setValue(true);
    EXPECT_EQ(car().txt_Gearing[1].text(), "7.2");
}

TEST_F(LogSetupRows, CarWindowCalculatorFillsAndClose) {
    car().cmd_Calc_Gearing.click();
    EXPECT_EQ(car().txt_Gearing[0].text(), "33.75");
    EXPECT_TRUE(fakes->messages->shown.empty());
    // Boxes that give no gearing keep the last one and say why.
    const struct {
        const char *speed, *rpm, *why;
    } refused[] = {{"200", "0", "the RPM at the specified speed reads as 0"},
                   {"200", "", "reads as 0"},
                   {"200", "40000", "between -32768 and 32767"}};
    for (const auto &c : refused) {
        // Emptied on each pass so that the count of one message belongs to this case alone. The
        // kept 33.75 shows that the refusal leaves the gearing box as it was.
        fakes->messages->shown.clear();
        car().txt_RPM.setText(c.rpm);
        car().txt_Speed.setText(c.speed);
        car().cmd_Calc_Gearing.click();
        EXPECT_EQ(car().txt_Gearing[0].text(), "33.75") << c.rpm;
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << c.rpm;
        EXPECT_TRUE(fakes->messages->shown[0].text.startsWith("No gearing was calculated: ")) << c.rpm;
        EXPECT_TRUE(fakes->messages->shown[0].text.contains(c.why)) << c.rpm;
    }

    // The power calculation reads the window and the log window's gear.
    car().txt_Weight.setText("1500");
    car().Weight_option[1].setValue(true);
    logWindow().selector().Gear_option[1].setValue(true);
    logWindow().Get_power_parameters();
    // The weight was converted to a whole number first: 1500 * 2.205 = 3307.5 is shown as 3308.
    // The calculation divides that shown figure again, so the mass is slightly above 1500.
    EXPECT_DOUBLE_EQ(log().session.power.Car_mass, 3308 / 2.205);
    EXPECT_DOUBLE_EQ(log().session.power.Gearing, 10.62);
    EXPECT_EQ(log().Log_Settings_Tab[8][8], "2") << "a user's gear is stored";

    // The same flag decides the car window's close: while it is set the form is hidden and the
    // close reports false, and once it is cleared the form really closes.
    app().logView.Log_window_open = true;
    car().show();
    EXPECT_FALSE(app().forms.close<KV_CarSettings>());
    EXPECT_FALSE(car().shown());
    app().logView.Log_window_open = false;
    EXPECT_TRUE(app().forms.close<KV_CarSettings>());
}

TEST_F(LogSetupRows, TheCalculationAndNamingReadTheLogStateTheBoxesLeft) {
    auto &s = log().Log_Settings_Tab;
    // Gear 2 lies in column 3 of row 8, and cell [8][8] selects that gear, so the calculation has
    // to pick 12.5.
    s[8][3] = "12.5";
    s[8][8] = "2";
    s[12][2] = "900";
    s[17][2] = "3";
    s[17][3] = "4";
    s[13][3] = "Run-";
    setup().Show_Log_Settings_tab();
    logWindow().Get_power_parameters();
    // A reference to the live parameters, so the checks further down see the result of the latest
    // Get_power_parameters call.
    const auto &p = log().session.power;
    EXPECT_DOUBLE_EQ(p.Gearing, 12.5);
    EXPECT_DOUBLE_EQ(p.Car_mass, 900);
    EXPECT_EQ(p.RPM_smoothing_factor, 3);
    EXPECT_EQ(p.Power_smoothing_factor, 4);
    EXPECT_EQ(log().Default_save_name, "Run-");

    // A user's edits reach the calculation and the name the same way: a smoothing box at
    // Enter, a car box at the key's release, each through its cell.
    logWindow().selector().txt_FIR[1].setText("7");
    logWindow().selector().txt_FIR[1].keyUp(13);
    // Left without Enter on purpose: the calculation reads the cell, so it must still use 3,
    // although the box already shows 5.
    logWindow().selector().txt_FIR[0].setText("5");
    car().txt_Weight.setText("1100");
    car().txt_Weight.keyUp('0');
    // The save name needs no key release, unlike the boxes above: setting the text is enough to
    // change it.
    setup().txt_Default_Save_Name.setText("Track-");
    logWindow().Get_power_parameters();
    EXPECT_EQ(p.Power_smoothing_factor, 7);
    EXPECT_EQ(p.RPM_smoothing_factor, 3) << "a factor counts once Enter stores it";
    EXPECT_DOUBLE_EQ(p.Car_mass, 1100);
    EXPECT_EQ(log().Default_save_name, "Track-");

    // Closed, the car window opens again with the cells, and the calculation is as it was.
    app().logView.Log_window_open = false;
    ASSERT_TRUE(app().forms.close<KV_CarSettings>());
    logWindow().Get_power_parameters();
    EXPECT_FALSE(app().forms.loaded<KV_CarSettings>()) << "the calculation opens no window";
    EXPECT_DOUBLE_EQ(p.Car_mass, 1100);
    // Asking for the form loads a new one, so these texts can come only from the stored cells. The
    // calculation is then repeated with the window loaded, to show that loading it changed no
    // figure.
    EXPECT_EQ(car().txt_Weight.text(), "1100");
    EXPECT_EQ(car().txt_Gearing[2].text(), "12.5");
    logWindow().Get_power_parameters();
    EXPECT_DOUBLE_EQ(p.Car_mass, 1100);
    EXPECT_DOUBLE_EQ(p.Gearing, 12.5) << "gear 2, the log window's choice, kept";
    EXPECT_EQ(p.Power_smoothing_factor, 7);
}

} // namespace
