// The live display: a log row on the main window's "Current log data" panel, its
// error-code indicators, the current values and the gauges; the bar scales.
#include <gtest/gtest.h>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/LogMenus.h"
#include "mainwin/CommPanel.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "project/ProjectDocument.h"
#include "support/SensorFixtures.h"

using namespace testing_support;

namespace {

// Any row above 0 would do, as row 0 is ignored. The tests also use the two rows after it.
constexpr int kRow = 10;

// Sets up the main window's parts beside the log window, with six analog inputs, no shown channel
// and fixed bar scales, so each test adds only the values it is about.
class LiveDisplay : public LogWindowFixture {
protected:
    // Input slots 1 to 6 use the sensors 21 to 26, each with gain 1 and offset 0. Tests that alter
    // a sensor rely on this: slot 3, the MAP input, is served by sensor 23.
    LiveDisplay() : main(mainwin::MainWindowParts::built()), w(log()) {
        auto &core = app().core;
        core.Slot_AFR = 1;
        core.Slot_Throttle = 2;
        core.Slot_MAP = 3;
        core.Slot_Coolant = 4;
        core.Slot_Aux1 = 5;
        core.Slot_Aux2 = 6;
        for (int slot = 1; slot <= 6; ++slot) {
            app().log.an_sel[size_t(slot)] = 20 + slot;
            setLinearSensor(20 + slot, "LIN", "1", "0");
            // Each slot has its own unit text, so a label that takes its unit from the wrong slot
            // is noticed.
            app().log.Log_Sens_Def_Tab[size_t(20 + slot)][4] = QString("unit%1").arg(slot);
        }
        for (auto &channel : app().log.Log_Row_Def)
            channel[4] = "0";
        // The engine speed bar is full at this value: 3000 rpm fills 1000 of 2000 twips.
        image::settingsState().Fuel_grid_top_rpm = 6000;
        project::document().setLiveScales(scales(10));
    }
    // The bars' scales of these cases; `afrMin` and `throttleMin` differ between them.
    static logging::LiveScales scales(double afrMin, double throttleMin = 10) {
        // A min is the value at raw 0 and a max the value at raw 32767, not the smaller and the
        // larger: coolant and air temperature fall from 120 to -40.
        logging::LiveScales s;
        s.AFR_sensor_min = afrMin, s.AFR_sensor_max = 20;
        s.Throttle_sensor_min = throttleMin, s.Throttle_sensor_max = 100;
        s.MAP_sensor_min = 0, s.MAP_sensor_max = 250;
        s.Coolant_sensor_min = 120, s.Coolant_sensor_max = -40;
        s.Aux2_sensor_min = 120, s.Aux2_sensor_max = -40;
        return s;
    }
    // Columns of calculated values count from 1, so channel 0 of the definition table has its
    // value in column 1.
    double &value(int column, int row = kRow) { return app().log.session.LogArray.at(row, column); }
    // Raw columns are one lower than those of the calculated values for the same signal.
    double &raw(int column, int row = kRow) { return app().log.session.LogRawArray.at(row, column); }
    // A read-only view, for looking up the channel numbers.
    const logging::LogState &logState() { return app().log; }
    int barWidth(int i) const { return main.liveData().Log_bar[size_t(i)].width(); }
    QString label(int i) const { return main.liveData().Log_bar_label[size_t(i)].caption(); }
    // Counts the failures recorded by the display routine, which catches them instead of passing
    // them on.
    int errorLines() { return debugLines().filter("Error in Show Current Data").size(); }
    // Channels count from 0 here. The sensor field takes a sensor's number, "-1" for none, or the
    // name of a computed or status signal.
    void showChannel(int channel, const QString &sensor, const QString &name = {}) {
        app().log.Log_Row_Def[size_t(channel)][4] = "1";
        app().log.Log_Row_Def[size_t(channel)][3] = sensor;
        app().log.Log_Row_Def[size_t(channel)][2] = name;
    }

    // Declared before w, so the main window's parts exist before the constructor asks for the log
    // window.
    mainwin::MainWindowParts main;
    logwin::KV_Log &w;
};

TEST_F(LiveDisplay, RowZeroDoesNothingARowBeyondTheLogChangesNothingAndLogsOnce) {
    w.cmd_Show_Current_DataPoint(0);
    EXPECT_FALSE(main.liveData().Frame_Log_Data.visible());
    EXPECT_EQ(errorLines(), 0);
    // Displaying a row must not bring the gauge window into being.
    EXPECT_FALSE(app().forms.loaded<logwin::Display>());

    // A row past the end fails before anything is drawn: the panel stays hidden and the label
    // keeps its first text, but one failure is recorded.
    w.cmd_Show_Current_DataPoint(6501);
    EXPECT_FALSE(main.liveData().Frame_Log_Data.visible());
    EXPECT_EQ(label(0), "log value");
    EXPECT_EQ(errorLines(), 1);
}

TEST_F(LiveDisplay, ErrorCodeFollowsStatusBitsAndAClearedRowShowsZeroBars) {
    const auto &log = logState();
    // Reads the three indicators afresh at each call: the main window's menu, the log window's
    // menu and the label on the communication panel. They must always agree.
    const auto shown = [&] {
        return std::vector<bool>{main.menus().mnu_Error_Code.visible(), w.menus().mnu_Error_code.visible(),
                                 main.comm().ErrCode_label[0].visible()};
    };
    // Clears columns 1 to 128, so that column 113 alone can raise the indicators.
    for (int c = 1; c < 129; ++c)
        value(c, kRow) = 0;
    value(113, kRow) = 1;
    value(log.Signal_channel_RPM, kRow) = 3000;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_TRUE(main.liveData().Frame_Log_Data.visible());
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

    // Both sources of an error are cleared on the next row; either one alone would keep the
    // indicators on.
    value(113, kRow + 1) = 0;
    value(129, kRow + 1) = 0;
    w.cmd_Show_Current_DataPoint(kRow + 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    // The other way round: column 129 alone must be enough.
    value(129, kRow) = 1;
    value(113, kRow) = 0;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "the error flag of ST3";

    // Never written: empty cells count as 0.
    w.cmd_Show_Current_DataPoint(kRow + 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(barWidth(0), 0);
    EXPECT_EQ(label(0), "0 rpm");
    EXPECT_EQ(barWidth(6), 0);
    EXPECT_EQ(barWidth(8), 0);
    // The fuel trim bar starts from the middle, at 1000, and grows to either side, so with no trim
    // it rests there with width 0.
    EXPECT_EQ(main.liveData().Log_bar[8].left(), 1000);
    EXPECT_EQ(app().log.Current_signal_value.RPM, 0);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(LiveDisplay, BarsAndLabelsFollowTheirScales) {
    const auto &log = logState();
    // Bars are 2000 twips long when full. The values are chosen so that the expected widths come
    // out by hand.
    value(log.Signal_channel_RPM) = 3000;
    value(log.Signal_channel_AFR) = 15;
    value(log.Signal_channel_Throttle) = 55;
    value(log.Signal_channel_MAP) = 125.125;
    value(log.Signal_channel_Coolant) = -40;
    value(log.Signal_channel_Aux2) = 120;
    value(log.Signal_channel_Ign) = 26;
    value(log.Signal_channel_Inj) = 12.5;
    value(log.Signal_channel_FuelTrim) = -5;
    w.cmd_Show_Current_DataPoint(kRow);
    // 3000 / 6000 x 2000 = 1000.
    EXPECT_EQ(barWidth(0), 1000);
    EXPECT_EQ(label(0), "3000 rpm");
    // (15 - 10) x 2000 / 20 = 500; dividing by the span of 10 would give 1000.
    EXPECT_EQ(barWidth(3), 500) << "AFR divides by its raw-32767 value alone";
    EXPECT_EQ(label(3), "15.00 unit1");
    // (55 - 10) x 2000 / 100 = 900, so the throttle too is divided by its max and not by its span
    // of 90.
    EXPECT_EQ(barWidth(2), 900);
    EXPECT_EQ(label(2), "55.00 unit2");
    // 125.125 x 2000 / 250 = 1001.
    EXPECT_EQ(barWidth(1), 1001);
    EXPECT_EQ(label(1), "125.12 unit3") << "rounded to 2 decimals, halves to even";
    // Measured from the raw-32767 end over the whole span: (-40 + 40) / 160 is 0, and 120 gives
    // 160 / 160, a full bar.
    EXPECT_EQ(barWidth(5), 0) << "coolant at its raw-32767 value";
    EXPECT_EQ(label(5), "-40 unit4");
    EXPECT_EQ(barWidth(4), 2000) << "air temperature at its raw-0 value";
    EXPECT_EQ(label(4), "120.0 unit6");
    EXPECT_EQ(barWidth(6), 1000);
    EXPECT_EQ(label(6), "26.0 deg");
    EXPECT_EQ(barWidth(7), 1000);
    EXPECT_EQ(label(7), "12.5 ms");
    // A trim of -5 % takes 200 twips, 40 for each percent. The bar lies left of the middle, from
    // 800 to 1000.
    EXPECT_EQ(main.liveData().Log_bar[8].left(), 800);
    EXPECT_EQ(barWidth(8), 200);
    EXPECT_EQ(main.liveData().Log_bar[8].backColor(), QColor(192, 192, 255));
    EXPECT_EQ(label(8), "-5.0 %");

    // The second pass takes the other end of the coolant scale, a positive trim, and values below
    // the low end of their scales.
    value(log.Signal_channel_Coolant) = 120;
    value(log.Signal_channel_FuelTrim) = 5;
    value(log.Signal_channel_Throttle) = 5;
    value(log.Signal_channel_AFR) = 5;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(barWidth(5), 2000) << "coolant at its raw-0 value";
    EXPECT_EQ(main.liveData().Log_bar[8].left(), 1000);
    EXPECT_EQ(barWidth(8), 200);
    EXPECT_EQ(main.liveData().Log_bar[8].backColor(), QColor(255, 192, 192));
    // (5 - 10) is negative, and the throttle bar stops at 0.
    EXPECT_EQ(barWidth(2), 0) << "throttle below its raw-0 value";
    // The same difference gives -500 for the AFR, whose bar keeps the size without the sign.
    EXPECT_EQ(barWidth(3), 500) << "AFR below its raw-0 value keeps its bar";
    EXPECT_EQ(label(3), "5.00 unit1");
    EXPECT_EQ(errorLines(), 0);
}

// A sensor without a usable scale shows an empty bar every tick without a failure; its
// value is still written, and the other bars go on.
TEST_F(LiveDisplay, AZeroScaleEmptiesTheBarSetsTheLabelAndLogsNothing) {
    const auto &log = logState();
    struct Case {
        const char *what;
        // Spoils one scale. The engine speed has its scale in the settings state, so that case
        // changes it there and ignores the argument.
        std::function<void(logging::LiveScales &)> zero;
        int bar;
    } cases[] = {
        {"top rpm 0", [](logging::LiveScales &) { image::settingsState().Fuel_grid_top_rpm = 0; }, 0},
        {"AFR scale 0", [](logging::LiveScales &l) { l.AFR_sensor_max = 0; }, 3},
        {"MAP scale 0", [](logging::LiveScales &l) { l.MAP_sensor_max = 0; }, 1},
        {"throttle scale 0", [](logging::LiveScales &l) { l.Throttle_sensor_max = 0; }, 2},
        {"equal coolant ends",
         [](logging::LiveScales &l) { l.Coolant_sensor_min = l.Coolant_sensor_max = 80; }, 5},
        {"equal air ends", [](logging::LiveScales &l) { l.Aux2_sensor_min = l.Aux2_sensor_max = 80; }, 4},
    };
    for (const Case &c : cases) {
        // Restored on every pass, because the first case leaves it at 0.
        image::settingsState().Fuel_grid_top_rpm = 6000;
        logging::LiveScales zeroed = scales(0, 0);
        // Marks that no display would produce, so an untouched bar or label is told from one that
        // was written.
        main.liveData().Log_bar[size_t(c.bar)].setWidth(777);
        main.liveData().Log_bar_label[size_t(c.bar)].setCaption("before");
        for (int col : {int(log.Signal_channel_RPM), int(log.Signal_channel_AFR), int(log.Signal_channel_MAP),
                        int(log.Signal_channel_Throttle), int(log.Signal_channel_Coolant),
                        int(log.Signal_channel_Aux2)})
            value(col) = 50;
        c.zero(zeroed);
        // The scales are handed over after the case has spoilt its copy.
        project::document().setLiveScales(zeroed);
        const int before = errorLines();
        w.cmd_Show_Current_DataPoint(kRow);
        EXPECT_EQ(barWidth(c.bar), 0) << c.what;
        EXPECT_NE(label(c.bar), "before") << c.what;
        EXPECT_EQ(errorLines(), before) << c.what;
        // A neighbour is checked with the value 50: engine speed gives 50 x 2000 / 6000 = 16.67,
        // so 17. When that bar is itself the case, MAP is used: 50 x 2000 / 250 = 400.
        EXPECT_EQ(barWidth(c.bar == 0 ? 1 : 0), c.bar == 0 ? 400 : 17) << c.what << ": the others go on";
    }
}

TEST_F(LiveDisplay, AnInputWithoutSensorDefinitionShowsBlank) {
    // Slot 4, the coolant input, now points to a number for which there is no sensor definition.
    app().log.an_sel[4] = 400;
    main.liveData().Log_bar_label[5].setCaption("before");
    value(logState().Signal_channel_Coolant) = 70;
    value(logState().Signal_channel_Ign) = 13;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(label(5), "");
    EXPECT_EQ(app().log.Current_signal_value.Coolant, 70) << "the member is still set";
    EXPECT_EQ(label(6), "13.0 deg") << "the others go on";
    EXPECT_EQ(errorLines(), 0);
}

// A channel whose definition gives no usable value or scale: its displays show blank or
// a plain number, never "inf" or "nan", no failure is recorded on any tick, and the
// engine speed beside it is shown as ever.
TEST_F(LiveDisplay, ADegenerateDefinitionShowsBlankAndTheOthersGoOn) {
    const auto &log = logState();
    auto &s = image::settingsState();
    constexpr int kSensor = 23; // serves slot 3, the MAP input
    // Four ways to lose a usable scale: a gain of 0, equal ends, a table without entries, and a
    // gain so near the limit of a double, about 1.8e308, that doubling it overflows.
    struct Case {
        const char *what;
        std::function<void()> define;
    } cases[] = {
        {"gain 0", [] { setLinearSensor(kSensor, "LIN", "0", "100"); }},
        {"min = max", [] { setLinearSensor(kSensor, "LIN", "1", "0", "2", "50", "50"); }},
        {"empty table",
         [&] {
             auto &def = app().log.Log_Sens_Def_Tab[size_t(kSensor)];
             // Empties all 33 table fields, 6 to 38, before the type is switched to a table.
             for (int j = 0; j < 33; ++j)
                 def[size_t(6 + j)].clear();
             def[2] = "Tab";
             def[5] = "2";
         }},
        {"gain 1e308", [] { setLinearSensor(kSensor, "LIN", "1e308", "0"); }},
    };
    // The channel number, one below the value column, serves both the definition table and the raw
    // array.
    const int mapChannel = log.Signal_channel_MAP - 1;
    showChannel(mapChannel, QString::number(kSensor), "MAP");
    // The engine speed is channel 0 and comes first, so MAP is on gauge 1.
    showChannel(log.Signal_channel_RPM - 1, "-1", "RPM");
    s.Slot_Fuel_load = 3;
    // Looks for the texts a printed infinity or not-a-number would leave, in either case of
    // letters.
    const auto plain = [](const QString &text) {
        return !text.contains("inf", Qt::CaseInsensitive) && !text.contains("nan", Qt::CaseInsensitive);
    };
    auto &display = ui::form<logwin::Display>();
    for (const Case &c : cases) {
        c.define();
        // The order matters: the scales are read from the new definition first, then the raw word
        // is calculated into a value, and only then is the row displayed.
        w.Read_Sensor_max_min();
        raw(mapChannel) = 20000;
        value(log.Signal_channel_RPM) = 3000;
        w.Calculate_Data(kRow);
        w.cmd_Show_Current_DataPoint(kRow);
        // Displayed twice, as a failure could also appear only on a repeated tick.
        w.cmd_Show_Current_DataPoint(kRow);
        EXPECT_TRUE(plain(label(1))) << c.what << ": " << label(1).toStdString();
        EXPECT_GE(barWidth(1), 0) << c.what;
        EXPECT_LE(barWidth(1), 2000) << c.what;
        EXPECT_TRUE(plain(display.Label1[1].caption())) << c.what;
        EXPECT_EQ(label(0), "3000 rpm") << c.what;
        EXPECT_EQ(barWidth(0), 1000) << c.what;
        // The debug lines add up over the cases, so none may appear in the whole loop.
        EXPECT_EQ(debugLines().filter("Error in").size(), 0)
            << c.what << ": " << debugLines().join("|").toStdString();
    }
}

TEST_F(LiveDisplay, CurrentValuesComeFromTheCalculatedAndRawRows) {
    const auto &log = logState();
    // Pairs each value column with the member it should reach, so a swapped pair is reported with
    // its column.
    const std::pair<int, double logging::CurrentSignalValue::*> physical[] = {
        {log.Signal_channel_RPM, &logging::CurrentSignalValue::RPM},
        {log.Signal_channel_AFR, &logging::CurrentSignalValue::AFR},
        {log.Signal_channel_Throttle, &logging::CurrentSignalValue::Throttle},
        {log.Signal_channel_MAP, &logging::CurrentSignalValue::MAP},
        {log.Signal_channel_Coolant, &logging::CurrentSignalValue::Coolant},
        {log.Signal_channel_Aux1, &logging::CurrentSignalValue::Aux1},
        {log.Signal_channel_Aux2, &logging::CurrentSignalValue::Aux2},
        {log.Signal_channel_Ign, &logging::CurrentSignalValue::Ignition}};
    // The raw members are 16-bit signed words, which sets the limit of 32767 tested below.
    const std::pair<int, int16_t logging::CurrentSignalValue::*> words[] = {
        {log.Signal_channel_AFR, &logging::CurrentSignalValue::Raw_AFR},
        {log.Signal_channel_Throttle, &logging::CurrentSignalValue::Raw_Throttle},
        {log.Signal_channel_MAP, &logging::CurrentSignalValue::Raw_MAP},
        {log.Signal_channel_Coolant, &logging::CurrentSignalValue::Raw_Coolant},
        {log.Signal_channel_Aux1, &logging::CurrentSignalValue::Raw_Aux1},
        {log.Signal_channel_Aux2, &logging::CurrentSignalValue::Raw_Aux2}};
    // Pins four column numbers as plain figures, since the tables above take theirs from the same
    // state that the display uses.
    EXPECT_EQ((std::vector<int>{physical[0].first, physical[1].first, physical[6].first, physical[7].first}),
              (std::vector<int>{1, 2, 7, 10}));
    // Every column gets a different value, 100.5 to 107.5, so no two members can be exchanged
    // unnoticed.
    for (size_t i = 0; i < std::size(physical); ++i)
        value(physical[i].first) = 100.5 + double(i);
    for (size_t i = 0; i < std::size(words); ++i)
        raw(words[i].first - 1) = 1000 + double(i);
    w.cmd_Show_Current_DataPoint(kRow);
    // A reference, so it also shows what the second display further down changes.
    const logging::CurrentSignalValue &now = app().log.Current_signal_value;
    for (size_t i = 0; i < std::size(physical); ++i)
        EXPECT_EQ(now.*physical[i].second, 100.5 + double(i)) << "column " << physical[i].first;
    for (size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(now.*words[i].second, 1000 + int(i)) << "raw column " << words[i].first - 1;

    // Too large for a signed 16-bit word, so the member keeps 1001 from the row before. MAP comes
    // after it and must still be taken.
    raw(log.Signal_channel_Throttle - 1, kRow + 1) = 40000;
    raw(log.Signal_channel_MAP - 1, kRow + 1) = 222;
    w.cmd_Show_Current_DataPoint(kRow + 1);
    EXPECT_EQ(now.Raw_Throttle, 1001) << "a word above 32767 leaves the member";
    EXPECT_EQ(now.Raw_MAP, 222);
}

TEST_F(LiveDisplay, GaugesTakeTheShownChannelsInOrder) {
    // Channels 0, 3 and 70 take the gauges 0, 1 and 2, and their values are in the columns 1, 4
    // and 71.
    showChannel(0, "ST1");
    showChannel(3, "23");
    showChannel(70, "POW");
    setLinearSensor(23, "L2C", "0.390625", "0", "1");
    // The Max hp the power was calculated with, not the car window's box as typed since.
    app().log.session.power.Max_Hp = 500;
    ui::form<logwin::KV_CarSettings>().txt_Max_Hp.setText("100");
    auto &display = ui::form<logwin::Display>();
    display.setWidth(10000); // bars of 9700 twips at most
    // Marks the unused gauges, to show that they are not written at all.
    for (int g = 3; g < logwin::kGauges; ++g)
        display.Label1[size_t(g)].setCaption("untouched");
    value(1) = 1;
    value(4) = -50;
    value(71) = 250.4;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(display.Label1[0].caption(), "1");
    // 9700 x 1 / 1.2 = 8083.3.
    EXPECT_EQ(display.Log_bar[0].width(), 8083) << "a status channel on 0..1.2";
    EXPECT_EQ(display.Label1[1].caption(), "-50.0");
    // The scale has its zero in the middle, at 4850, and a negative value grows to the left. A
    // quarter of that half is 1212.5, rounded to the even 1212, so the bar starts at 3638.
    EXPECT_EQ(display.Log_bar[1].left(), 4850 - 1212);
    EXPECT_EQ(display.Log_bar[1].width(), 1212) << "a quarter of the width at either end";
    EXPECT_EQ(display.Label1[2].caption(), "250");
    // 250.4 / 500 x 9700 = 4857.8, so 4858. The 100 in the text box would have run far past the
    // end.
    EXPECT_EQ(display.Log_bar[2].width(), 4858) << "power on 0..Max hp";
    for (int g = 3; g < logwin::kGauges; ++g)
        EXPECT_EQ(display.Label1[size_t(g)].caption(), "untouched") << g;
    EXPECT_FALSE(display.shown()) << "written whether or not the window shows";
    EXPECT_EQ(errorLines(), 0);
}

// The gauge window hears of the shown row while it exists; opened later it shows the
// row shown last at once.
TEST_F(LiveDisplay, TheGaugeWindowFollowsTheShownRowWhileItExists) {
    showChannel(0, "ACC");
    value(1) = 1.5;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_FALSE(app().forms.loaded<logwin::Display>()) << "no window is made for the gauges";
    // Making the window is enough to fill its gauges. 1.5 is shown without decimals as "2".
    EXPECT_EQ(ui::form<logwin::Display>().Label1[0].caption(), "2") << "the row shown last";
    value(1, kRow + 1) = 0.4;
    w.cmd_Show_Current_DataPoint(kRow + 1);
    EXPECT_EQ(ui::form<logwin::Display>().Label1[0].caption(), "0");
    app().forms.unload<logwin::Display>();
    // After the unload the display must neither reach for the old window nor make a new one.
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_FALSE(app().forms.loaded<logwin::Display>());
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(LiveDisplay, GaugesBeyondSixteenAndWithoutSensorAreLeftAlone) {
    for (int c = 0; c < 20; ++c)
        showChannel(c, "ACC");
    // The channel is still shown and keeps gauge 2, but without a sensor nothing is written there.
    showChannel(2, "-1");
    auto &display = ui::form<logwin::Display>();
    display.Label1[2].setCaption("no sensor");
    // The last four channels have values too, though no gauge is left for them; they must cause no
    // failure.
    for (int c = 0; c < 20; ++c)
        value(c + 1) = 1.5;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(display.Label1[0].caption(), "2");
    EXPECT_EQ(display.Label1[15].caption(), "2");
    EXPECT_EQ(display.Label1[2].caption(), "no sensor");
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(LiveDisplay, AGaugeOfAMaxHpThatIsNoNumberShowsAnEmptyBar) {
    showChannel(66, "POW");
    // A Max hp box that is no number gives the calculation 0.
    ui::form<logwin::KV_CarSettings>().txt_Max_Hp.setText("abc");
    app().log.session.power.Max_Hp = 0;
    auto &display = ui::form<logwin::Display>();
    // A width to be overwritten: dividing by a Max hp of 0 has no result, so the bar must be set
    // to 0 and not left as it was.
    display.Log_bar[0].setWidth(321);
    value(67) = 100;
    w.cmd_Show_Current_DataPoint(kRow);
    EXPECT_EQ(display.Label1[0].caption(), "100");
    EXPECT_EQ(display.Log_bar[0].width(), 0);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(LiveDisplay, SensorEndsAndTopRpmScaleTheBars) {
    // Sensor 24 serves the coolant slot. A gain of -0.625 from 120 ends about 160 lower, at -40,
    // so its min is above its max.
    setLinearSensor(24, "LIN", "-0.625", "120");
    auto &s = image::settingsState();
    auto &core = app().core;
    core.Fuel_3D_base = 256;
    s.Fuel_3D_cols = 5;
    for (int c = 1; c <= 8; ++c)
        image::imageState().CardBytes[size_t(256 + c)] = 16; // 1000 rpm a step
    main.maps3d().Fuel_3D_Grid.setCols(8);
    // A decoy: if the top speed were read from the grid's text it would be 1234.
    main.maps3d().Fuel_3D_Grid.setTextMatrix(0, 5, "1234");
    // Refers to the document's own scales, so each later reading shows through it. The name hides
    // the fixture's scales() in this test.
    const logging::LiveScales &scales = project::document().log().liveScales;
    w.Read_Sensor_max_min();
    // Five columns of 1000 rpm each; the bytes of columns 6 to 8 are filled too but must not
    // count.
    EXPECT_EQ(s.Fuel_grid_top_rpm, 5000) << "the image's last break-point, not the grid's text";
    EXPECT_EQ(scales.Coolant_sensor_min, 120);
    EXPECT_EQ(scales.Coolant_sensor_max, -40);
    EXPECT_GT(scales.Coolant_sensor_min, scales.Coolant_sensor_max) << "a falling sensor";
    EXPECT_EQ(scales.AFR_sensor_min, 0);
    EXPECT_DOUBLE_EQ(scales.AFR_sensor_max, 255.99);

    // A new fuel map size: its last column.
    s.Fuel_3D_cols = 7;
    w.Read_Sensor_max_min();
    EXPECT_EQ(s.Fuel_grid_top_rpm, 7000);

    // An input without a sensor: 0 at both ends.
    app().log.an_sel[1] = -1;
    // Equal ends of 0 are the case that the display answers with an empty bar.
    w.Read_Sensor_max_min();
    EXPECT_EQ(scales.AFR_sensor_min, 0);
    EXPECT_EQ(scales.AFR_sensor_max, 0);
}

TEST_F(LiveDisplay, ThePanelTheMenuAndTheWindowButtonShowTheGaugeWindow) {
    const std::function<void()> shows[] = {[&] { main.liveData().Frame_Log_Data.dblClick(); },
                                           [&] { main.menus().mnu_Live_Data.click(); },
                                           [&] { main.general().Start_Logg_cmd[1].click(); }};
    for (const auto &show : shows) {
        // Each way has to make the window itself, so the one left by the way before is removed.
        app().forms.unload<logwin::Display>();
        show();
        // Must come before ui::form, which would make the window and hide a way that failed to.
        ASSERT_TRUE(app().forms.loaded<logwin::Display>());
        EXPECT_TRUE(ui::form<logwin::Display>().shown());
    }
    // The window button also brings a minimised window back.
    ui::form<logwin::Display>().setWindowState(ui::WindowState::Minimized);
    main.general().Start_Logg_cmd[1].click();
    EXPECT_EQ(ui::form<logwin::Display>().windowState(), ui::WindowState::Normal);
}

TEST_F(LiveDisplay, CreateFormatServesTheWindow) {
    // The text is the number of decimals. Text that is no number is a failure, not a default
    // format.
    EXPECT_EQ(logwin::KV_Log::Create_Format("2"), "0.00");
    EXPECT_THROW(logwin::KV_Log::Create_Format("x"), core::Failure);
}

} // namespace
