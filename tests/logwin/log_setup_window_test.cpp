/*
 * Tests how the log setup window carries a log's definition between its text sections, the tables
 * of the shared log state and the controls of two windows. The readers go from text to tables to
 * controls, with sensors before settings where a test reads both; Update_All_Log_Setting_Variables
 * goes the other way and rebuilds the texts. Forms are made on first access, so which windows a
 * test has already opened is part of its setup and changes what a read reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/App.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "support/AppFixture.h"

namespace {

using logwin::KV_Log;
using logwin::KV_Log_Setup;
using testing_support::AppFixture;

class LogSetupWindow : public AppFixture {
protected:
    LogSetupWindow() {
        // Keeps the report's box query off any port.
        app().stream.Box_Online = true;
    }
    logging::LogState &log() { return app().log; }
    // Makes the setup window on first access, so a test that checks whether it is loaded must ask
    // app().forms before calling this.
    KV_Log_Setup &setup() { return ui::form<KV_Log_Setup>(); }
};

// The pointer to member lets one loop reach each channel variable through log().*member, so the
// check before the load and the check after it run over the same list. Two variables may share a
// column: RPM and RPM2 both expect 1.
struct Member {
    int16_t logging::SignalChannels::*member;
    int16_t column;
};

// Every member of the family and its column.
const Member kMembers[] = {
    {&logging::SignalChannels::Signal_channel_RPM, 1},
    {&logging::SignalChannels::Signal_channel_RPM2, 1},
    {&logging::SignalChannels::Signal_channel_AFR, 2},
    {&logging::SignalChannels::Signal_channel_Throttle, 3},
    {&logging::SignalChannels::Signal_channel_MAP, 4},
    {&logging::SignalChannels::Signal_channel_Coolant, 5},
    {&logging::SignalChannels::Signal_channel_Aux1, 6},
    {&logging::SignalChannels::Signal_channel_Aux2, 7},
    {&logging::SignalChannels::Signal_channel_An7, 8},
    {&logging::SignalChannels::Signal_channel_An8, 9},
    {&logging::SignalChannels::Signal_channel_Ign, 10},
    {&logging::SignalChannels::Signal_channel_Inj, 15},
    {&logging::SignalChannels::Signal_channel_FuelTrim, 19},
    {&logging::SignalChannels::Signal_channel_C27, 27},
    {&logging::SignalChannels::Signal_channel_C31, 31},
    {&logging::SignalChannels::Signal_channel_C32, 32},
    {&logging::SignalChannels::Signal_channel_Twin1, 36},
    {&logging::SignalChannels::Signal_channel_Twin5, 40},
    {&logging::SignalChannels::Signal_channel_Twin6, 41},
    {&logging::SignalChannels::Signal_channel_An9, 42},
    {&logging::SignalChannels::Signal_channel_An10, 43},
    {&logging::SignalChannels::Signal_channel_C45, 45},
    {&logging::SignalChannels::Signal_channel_C46, 46},
    {&logging::SignalChannels::Signal_channel_C47, 47},
    {&logging::SignalChannels::Signal_channel_C48, 48},
    {&logging::SignalChannels::Signal_channel_Power, 66},
    {&logging::SignalChannels::Signal_channel_Torque, 67},
    {&logging::SignalChannels::Signal_channel_Speed, 68},
    {&logging::SignalChannels::Signal_channel_Acceleration, 69},
    {&logging::SignalChannels::Signal_channel_Duty, 70},
    {&logging::SignalChannels::Signal_channel_ST1, 82},
    {&logging::SignalChannels::Signal_channel_ST2, 98},
    {&logging::SignalChannels::Signal_channel_C103, 103},
    {&logging::SignalChannels::Signal_channel_ErrFlag, 113},
    {&logging::SignalChannels::Signal_channel_ST3, 114},
    {&logging::SignalChannels::Signal_channel_C116, 116},
    {&logging::SignalChannels::Signal_channel_ErrCode, 129},
};

TEST_F(LogSetupWindow, DefaultLayoutSetsTheFamilyAndColoursOnly) {
    // The variables start at zero, so the column numbers found later must come from the default
    // load.
    for (const auto &m : kMembers)
        EXPECT_EQ(log().*m.member, 0) << m.column;
    // Marks planted in tables that a default load must leave alone. With nothing in them, the
    // comparisons at the end would also pass after a wipe.
    log().Log_Row_Def[3][3] = "7";
    log().Log_Settings_Tab[8][8] = "5";
    log().Log_Sens_Def_Tab[2][1] = "kept";
    log().an_sel[2] = 4;
    // Copies taken after the marks are planted and before the load, to be compared as whole tables
    // below.
    const auto rows = std::make_unique<logging::RowDefTable>(log().Log_Row_Def);
    const auto settings = std::make_unique<logging::SettingsTable>(log().Log_Settings_Tab);
    const auto sensors = std::make_unique<logging::SensorDefTable>(log().Log_Sens_Def_Tab);

    // The second run must end where the first did; a load that added to what it found would leave
    // RPM at 2.
    for (int run = 0; run < 2; ++run)
        setup().Load_All_Default_Log_Settings();

    for (const auto &m : kMembers)
        EXPECT_EQ(log().*m.member, m.column);

    const QColor green(192, 255, 192), yellow(255, 255, 192), orange(255, 224, 192), blue(192, 192, 255),
        red(255, 192, 192);
    struct Colour {
        int channel;
        QColor colour;
    };
    // Both ends of each coloured range are listed, and the channels just outside, so a limit that
    // is off by one fails: 8 is green and 9 yellow, 26 orange and 27 plain. QColor() is invalid
    // and means that no colour is set.
    const Colour colours[] = {
        {0, QColor()},  {1, green},     {8, green},     {9, yellow}, {13, yellow}, {14, orange},
        {26, orange},   {27, QColor()}, {34, QColor()}, {35, green}, {42, green},  {43, QColor()},
        {64, QColor()}, {65, blue},     {80, blue},     {81, red},   {128, red},   {129, QColor()},
    };
    auto &logWindow = ui::form<KV_Log>();
    for (const auto &c : colours) {
        // The same index must carry the same colour in both windows, on the selector's check box
        // and on the setup window's name field.
        EXPECT_EQ(logWindow.selector().Check_SignalsToView[size_t(c.channel)].backColor(), c.colour)
            << c.channel;
        EXPECT_EQ(setup().txt_CustomSignalName[size_t(c.channel)].backColor(), c.colour) << c.channel;
    }

    EXPECT_EQ(log().Log_Row_Def, *rows);
    EXPECT_EQ(log().Log_Settings_Tab, *settings);
    EXPECT_EQ(log().Log_Sens_Def_Tab, *sensors);
    EXPECT_EQ(log().an_sel[2], 4);
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(LogSetupWindow, LoadingTheLogWindowAppliesTheLayoutInAHiddenSetupWindow) {
    // Asked before any call of setup(), which would load the window itself and leave the next
    // assertion proving nothing.
    ASSERT_FALSE(app().forms.loaded<KV_Log_Setup>());
    auto &logWindow = ui::form<KV_Log>();
    ASSERT_TRUE(app().forms.loaded<KV_Log_Setup>());
    EXPECT_FALSE(setup().shown());
    EXPECT_EQ(log().Signal_channel_RPM, 1);
    EXPECT_EQ(log().Signal_channel_ErrCode, 129);
    EXPECT_EQ(logWindow.selector().Check_SignalsToView[1].backColor(), QColor(192, 255, 192));
    EXPECT_EQ(setup().txt_CustomSignalName[81].backColor(), QColor(255, 192, 192));
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(LogSetupWindow, SensorReadMovesTheLogWindowsProgressBar) {
    QString text = "[log_sens_def]\r\n";
    // Rows 0 to 150 give 151 sensors, the count expected at the end.
    for (int s = 0; s < 151; ++s)
        text += QString("Log_Sens_Def=\t%1\tS%1\tStatus1\tSys\t\t0\t\r\n").arg(s);
    log().texts.Log_sens_def_text = text + "[end log_sens_def]\r\n";

    setup().Read_Log_Sens_Def(); // without the log window nothing is made for the bar
    EXPECT_FALSE(app().forms.loaded<KV_Log>());

    std::vector<int> values;
    // The hook goes in once the window exists, so only values sent from here on are recorded.
    ui::form<KV_Log>().progressHook = [&](int v) { values.push_back(v); };
    // Opened for its effect alone: the last share of the bar comes from the sensor editor's fill.
    ui::form<logwin::KV_Sensor_Editor>();
    setup().Read_Log_Sens_Def();
    // The reader's part (20..43), then the sensor lists' fill (40..54) and the sensor
    // editor's (55..59).
    const auto fill = std::is_sorted_until(values.begin(), values.end());
    // Has to stop the test: an empty list also gives end(), and the next lines read the first
    // value and the one before fill.
    ASSERT_NE(fill, values.end());
    EXPECT_EQ(values.front(), 20);
    // Integer division makes 20 * 152 / 130 equal 23, so the reader ends at 43. The lists then
    // start at 40, and that step down is where is_sorted_until stops.
    EXPECT_EQ(*(fill - 1), 20 + 20 * 152 / 130);
    EXPECT_TRUE(std::is_sorted(values.begin(), fill));
    EXPECT_TRUE(std::is_sorted(fill, values.end()));
    // 5 * 150 / 151 is 4 in integers, so the bar ends at 59 and not at 60.
    EXPECT_EQ(values.back(), 55 + 5 * 150 / 151);
    EXPECT_EQ(log().Sensor_count, 151);
}

TEST_F(LogSetupWindow, SavingRebuildsEverySectionAndTheReport) {
    ui::form<KV_Log>().files().txt_Log_Date.setText("2026-12-12");
    ui::form<KV_Log>().files().txt_Log_time.setText("13:05:07");
    app().logView.rows.StartRow = 10;
    app().logView.rows.StopRow = 400;
    // One sensor gives one line. Its column 0 stays empty, hence the two tabs before RPM in the
    // expected text.
    log().Sensor_count = 1;
    log().Log_Sens_Def_Tab[0][1] = "RPM";
    log().Log_Sens_Def_Tab[0][2] = "Status1";
    // Byte 7 must come out as the eighth line of the dataset section, which holds one decimal
    // number to a line.
    app().imageState.CardBytes[7] = 5;

    setup().Update_All_Log_Setting_Variables();

    EXPECT_EQ(log().Log_Settings_Tab[1][2], "2026-12-12");
    EXPECT_EQ(log().Log_Settings_Tab[2][2], "13:05:07");
    EXPECT_EQ(log().Log_Settings_Tab[5][2], "RX30");
    EXPECT_EQ(log().Log_Settings_Tab[7][2], "10");
    EXPECT_EQ(log().Log_Settings_Tab[7][3], "400");
    // Columns 0 and 1 of this row are empty, so three tabs stand before the date.
    EXPECT_TRUE(log().texts.Log_settings_text.contains("Log_Settings=\t\t\t2026-12-12\t"));
    EXPECT_EQ(log().texts.Log_row_def_text.count("Log_Row_Def="), 129);
    EXPECT_TRUE(
        log().texts.Log_sens_def_text.startsWith("[log_sens_def]\r\nLog_Sens_Def=\t\tRPM\tStatus1\t"));
    EXPECT_TRUE(
        log().texts.Log_dataset_text.startsWith("[log_dataset]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n5\r\n"));
    EXPECT_TRUE(log().texts.Readable_settings_text.startsWith("[readable_settings]\r\n"));
    EXPECT_FALSE(ui::form<logwin::KV_Setting_Summary>().shown()); // made for the report, hidden
}

TEST_F(LogSetupWindow, OpeningReadsSensorsThenSettingsAndChannels) {
    // Fields count from 0 after the first tab, so "0,5" lands in column 6, where its comma is
    // expected as a point.
    log().texts.Log_sens_def_text =
        "[log_sens_def]\r\nLog_Sens_Def=\t0\tLambda\tLIN\tWb\tAFR\t2\t0,5\t10\t0\t255\t\r\n"
        "[end log_sens_def]\r\n";
    log().texts.Log_settings_text =
        "[log_settings]\r\nLog_Settings=\ttag\tkey\tvalue\t\r\n[end log_settings]\r\n";
    // Channel 0 logged: the selector shows it alone.
    log().texts.Log_row_def_text =
        "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\t12\t1\t0\t1\t\r\n[end log_row_def]\r\n";
    // A stale value, so that "La" below shows the command was set again by the reads.
    log().Log_start_command = "old";
    // This read fills the sensor lists, so the settings read after it meets a combo that holds
    // Lambda and nothing for number 12.
    setup().Read_Log_Sens_Def();
    EXPECT_EQ(setup().Log_Sensor_combo[0].items(), QStringList{"Lambda"}) << "the sensor lists are filled";
    EXPECT_TRUE(setup().Log_Sensor_combo[64].items().isEmpty());
    setup().Read_Log_Settings();

    EXPECT_EQ(log().Sensor_count, 1);
    EXPECT_EQ(log().Log_Sens_Def_Tab[0][6], "0.5");
    EXPECT_EQ(log().Log_Settings_Tab[0][2], "value");
    EXPECT_EQ(log().Log_Row_Def[0][3], "12") << "a number the list lacks stays";
    EXPECT_EQ(log().Log_start_command, "La") << "the settings were shown";
    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_FALSE(log().Unsaved_Log_File);
    // Shown: the name, and the row hidden because its attribute 7 is empty; then laid out.
    EXPECT_EQ(setup().label_SignalName[0].caption(), "RPM");
    EXPECT_FALSE(setup().label_SignalName[0].visible());
    EXPECT_EQ(setup().frame_Signal_Names.height(), 525 + 240);
    const KV_Log &logWindow = ui::form<KV_Log>();
    EXPECT_TRUE(logWindow.selector().Check_SignalsToView[0].visible());
    EXPECT_EQ(logWindow.selector().Check_SignalsToView[0].top(), 645);
    EXPECT_FALSE(logWindow.selector().Check_SignalsToView[1].visible());
    // The gear frame stands 480 below the one visible check box, at 645 + 240 + 240 = 1125.
    EXPECT_EQ(logWindow.selector().Frame_Select_Gear.top(), 645 + 240 + 240);
}

TEST_F(LogSetupWindow, SettingsOnlyProjectKeepsTheCarData) {
    // Set before an empty settings section is read: these values must outlive it, while the
    // channel row in the other section still reaches its table.
    log().Log_Settings_Tab[12][2] = "1250"; // car weight
    log().Log_Settings_Tab[18][3] = "1";    // a panel shown
    log().texts.Log_settings_text = "[log_settings]\r\n[end log_settings]\r\n";
    log().texts.Log_row_def_text = "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\t0\t1\t\r\n[end log_row_def]\r\n";
    setup().Read_Log_Settings();
    EXPECT_EQ(log().Log_Settings_Tab[12][2], "1250");
    EXPECT_EQ(log().Log_Settings_Tab[18][3], "1");
    EXPECT_EQ(log().Log_Row_Def[0][1], "RPM");
}

TEST_F(LogSetupWindow, ReaderWarningsShowOnlyInDebugMode) {
    log().texts.Log_sens_def_text = "Log_Sens_Def=\t0\tOld\tLinear\tMap\tkPa\t1\t\r\n";
    // The same text is read twice, so the debug flag is the only difference between silence and
    // the warning.
    setup().Read_Log_Sens_Def();
    EXPECT_TRUE(fakes->messages->shown.empty());

    app().core.Debug_mode = true;
    setup().Read_Log_Sens_Def();
    EXPECT_TRUE(fakes->messages->sawText("Linear sensor not supported by RX30"));

    // Cleared so that the count of one belongs to the lookup alone.
    fakes->messages->shown.clear();
    QString setting, data;
    KV_Log_Setup::get_log_file_setting("K=\ta\r\n", "K", setting, data, 1, 3);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "Did not find K");
    EXPECT_EQ(fakes->messages->shown[0].title, "WARNING");
}

} // namespace
