// The log window's point values: a click on the chart, the cursor steps and keys,
// Esc, and CLEAR.
#include <gtest/gtest.h>

#include <algorithm>

#include "LogWindowFixture.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/OperatingPointMarks.h"
#include "ui/Simple.h"

using namespace testing_support;

namespace {

// Page Up steps towards later rows and Page Down towards earlier ones, which is the reverse of
// what scrolling a text would suggest.
constexpr int kEsc = 27, kPageUp = 33, kPageDown = 34;
const QString kHelp =
    QStringLiteral("Show value by clicking at a line. Zoom by clicking on the right mouse button.");

// The window shows two series over rows 101 to 200 of a log of 1000, so point p is row 100 + p
// until a test calls view() or a step moves the window. Series 1 holds ten times the row number
// and series 2 the row number plus 0.25, so an expected value can be worked out from the row
// alone.
class PointValuesWindow : public LogWindowFixture {
protected:
    // Members are initialised in the order of their declaration, so the main window's parts are
    // built before the log window is fetched. Keep main declared ahead of w.
    PointValuesWindow() : main(mainwin::MainWindowParts::built()), w(log()) {
        auto &s = app().log.session;
        s.Log_rows = 1000;
        for (int r = 1; r <= 1000; ++r) {
            s.LogArray.at(r, 0) = (r - 1) * 0.05;
            // Signal box c draws column c + 1.
            s.LogArray.at(r, 2) = r * 10;
            s.LogArray.at(r, 3) = r + 0.25;
        }
        // The live display takes its RPM from this column: row 105 gives 105 * 10 = 1050, the same
        // figure that series 1 shows in the values box.
        app().log.Signal_channel_RPM = 2;
        defineSignal(1, "RPM", "rpm");
        defineSignal(2, "Boost pressure", "bar");
        w.selector().Check_SignalsToView[1].setValue(1);
        w.selector().Check_SignalsToView[2].setValue(1);
        // Operations reported by the log window collect in calls, so a test can show that an
        // action triggered none of them.
        w.entryHook = [this](const QString &op) { calls << op; };
        view(101, 200);
    }
    // Changing the two rows alone does not draw anything. The redraw belongs to the step, since
    // the chart's points and its mark are checked right after it.
    void view(int start, int stop) {
        app().logView.rows.StartRow = start;
        app().logView.rows.StopRow = stop;
        w.chart().Update_Chart();
    }
    // Calls the chart's handler directly instead of going through clickPoint, so these tests check
    // what follows a selection and not whether the chart would have accepted the click.
    void click(int series, int point) {
        w.chart().MSChart1.onPointSelected(series, point, ui::Chart::kLeftButton);
    }
    // Empty parts are dropped, so a line break at the end of the box does not count as another
    // line.
    QStringList lines() const { return w.chart().txt_LineData.text().split("\r\n", Qt::SkipEmptyParts); }

    mainwin::MainWindowParts main;
    logwin::KV_Log &w;
    QStringList calls;
};

TEST_F(PointValuesWindow, AClickShowsTheRowsValuesAndDrivesTheLiveDisplay) {
    click(1, 5);
    EXPECT_EQ(app().logView.Selected_log_row, 105);
    EXPECT_TRUE(app().logView.Click_data_mode);
    EXPECT_TRUE(w.online().Log_data_option[1].value()) << "Click data";
    // Point 5 is row 105, hence 1050 and 105.25. The time is taken from the chart's own label, so
    // box and axis have to agree on it.
    EXPECT_EQ(lines(), (QStringList{"Time: " + w.chart().MSChart1.rowLabel(5) + "s", "RPM \t\t\t1050\t[rpm]",
                                    "Boost pressure \t105.25\t[bar]"}));
    EXPECT_TRUE(w.chart().Scroll_Data_Left_cmd.visible());
    EXPECT_TRUE(w.chart().Scroll_Data_Right_cmd.visible());
    // Over the file information, at least its minimum size but ending above the chart,
    // whose legend lies at its top (before, the box covered the legend's first line).
    const ui::Control &box = w.chart().txt_LineData;
    EXPECT_EQ(box.left(), w.files().File_Info_Frame.left() + 100);
    EXPECT_EQ(box.top(), w.files().File_Info_Frame.top() + 200);
    // The box is 2155 high where there is room. Otherwise it ends 30 above the chart, which keeps
    // the legend free.
    EXPECT_EQ(box.height(), std::min(2155, w.chart().MSChart1.top() - 30 - box.top()));
    EXPECT_LT(box.top() + box.height(), w.chart().MSChart1.top());
    // One colour for each line, the time first. Index 1 is therefore the line of series 1 and has
    // to match the colour of its curve.
    EXPECT_EQ(w.chart().txt_LineData.lineColors().size(), 3u);
    EXPECT_EQ(w.chart().txt_LineData.lineColors()[1], w.chart().MSChart1.shownSeriesColor(1));
    // The live display shows row 105.
    EXPECT_TRUE(main.liveData().Frame_Log_Data.visible());
    EXPECT_EQ(app().log.Current_signal_value.RPM, 1050);
}

// A charted channel's value shows with its sensor's decimals, as the live displays
// show it; a series without a usable definition keeps the label's rule.
TEST_F(PointValuesWindow, AChannelsValueShowsWithItsSensorsDecimals) {
    // Ties channel 2 to sensor 7, whose column 5 asks for one decimal. Channel 1 gets no such
    // entry here, so the RPM line has to keep its format while the pressure goes from 105.25 to
    // 105.2.
    app().log.Log_Row_Def[2][3] = "7";
    app().log.Log_Sens_Def_Tab[7][5] = "1";
    click(1, 5);
    EXPECT_EQ(lines().value(1), "RPM \t\t\t1050\t[rpm]");
    EXPECT_EQ(lines().value(2), "Boost pressure \t105.2\t[bar]") << "105.25, halves to even";
}

TEST_F(PointValuesWindow, CursorButtonsAndKeysStepThePointAndScrollAtTheEdges) {
    // Point 99 is row 199, one short of the right edge. The first step can still move the cursor,
    // and only the second has to move the window.
    click(1, 99);
    w.chart().Scroll_Data_Right_cmd.click();
    EXPECT_EQ(app().logView.Selected_log_row, 200);
    // Cleared before the step that scrolls, so the true expected below can only come from moving
    // the window.
    app().log.Unsaved_Log_File = false;
    app().logView.Log_controls_ready = true;
    // The window goes from 101-200 to 102-201 while the cursor stays on point 100, so the selected
    // row is 102 + 99 = 201 and the live RPM 2010.
    w.chart().Scroll_Data_Right_cmd.click();
    EXPECT_EQ(app().logView.rows.StartRow, 102) << "the window moves one row on";
    EXPECT_EQ(app().logView.rows.StopRow, 201);
    EXPECT_EQ(w.chart().MSChart1.row(), 100) << "the cursor stays on the last point";
    EXPECT_EQ(app().logView.Selected_log_row, 201);
    EXPECT_TRUE(app().log.Unsaved_Log_File);
    EXPECT_EQ(app().log.Current_signal_value.RPM, 2010);

    // Three keys that each step back one row: 201 becomes 198. The cursor moves inside the window,
    // from point 100 to 97.
    for (int key : {kPageDown, 49, 100})
        w.chart().MSChart1.keyUp(key, 0);
    EXPECT_EQ(app().logView.Selected_log_row, 198);
    // The three opposite keys undo those steps one by one and end at row 201 again.
    for (int key : {kPageUp, 50, 102})
        w.chart().MSChart1.keyUp(key, 0);
    EXPECT_EQ(app().logView.Selected_log_row, 201);
    w.chart().MSChart1.keyUp(13, 0);
    EXPECT_EQ(app().logView.Selected_log_row, 201) << "other keys do nothing";
}

// The chart marks the point whose values the box shows: after a click, each cursor step
// (also where the window moves on), a zoom that keeps or loses the row, and no mark once
// the box is the help line again.
TEST_F(PointValuesWindow, TheChartMarksThePointTheValuesBoxShows) {
    // A mark holds the point first and then the series, the reverse of the argument order of
    // click(). A default mark stands for no point marked.
    const ui::Chart &chart = w.chart().MSChart1;
    using Mark = ui::ChartPointMark;
    EXPECT_EQ(chart.pointMark(), Mark{});
    click(2, 99);
    EXPECT_EQ(chart.pointMark(), (Mark{99, 2}));
    w.chart().Scroll_Data_Right_cmd.click();
    EXPECT_EQ(chart.pointMark(), (Mark{100, 2}));
    w.chart().Scroll_Data_Right_cmd.click();
    ASSERT_EQ(app().logView.rows.StartRow, 102);
    EXPECT_EQ(chart.pointMark(), (Mark{100, 2})) << "row 201 at the window's last point";
    w.chart().Scroll_Data_Left_cmd.click();
    EXPECT_EQ(chart.pointMark(), (Mark{99, 2}));
    ASSERT_EQ(app().logView.Selected_log_row, 200);

    // The mark follows the row and not the point number: row 200 in a window from 181 is point 200
    // - 181 + 1 = 20.
    view(181, 230);
    EXPECT_EQ(chart.pointMark(), (Mark{20, 2})) << "row 200 in the new window";
    // Row 200 is not shown here, so the mark goes, but the selection itself must survive. The next
    // window, from 151, finds it again at point 50.
    view(1, 100);
    EXPECT_EQ(chart.pointMark(), Mark{}) << "the row is outside the window";
    view(151, 250);
    EXPECT_EQ(chart.pointMark(), (Mark{50, 2})) << "and back in it";

    // Four ways back to the help line, each run after a fresh click. CLEAR comes last because it
    // also empties the log's rows.
    for (const auto &[name, back] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
             {"Esc", [&] { w.chart().MSChart1.keyUp(kEsc, 0); }},
             {"a click beside the lines", [&] { w.chart().MSChart1.onChartClicked(); }},
             {"Live data", [&] { w.chart().MSChart1.onChartActivated(); }},
             {"CLEAR", [&] { w.online().cmd_Clear_Logg.click(); }}}) {
        SCOPED_TRACE(name);
        view(151, 250);
        click(1, 10);
        ASSERT_EQ(chart.pointMark(), (Mark{10, 1}));
        back();
        EXPECT_EQ(chart.pointMark(), Mark{});
        // A redraw must not rebuild the mark from the row selected earlier. Click_data_mode cannot
        // decide this alone, as it is still on after Esc.
        view(151, 250);
        EXPECT_EQ(chart.pointMark(), Mark{}) << "a redraw brings no mark back";
    }
}

TEST_F(PointValuesWindow, TheCursorButtonsHandTheChartTheFocusSoTheKeysStepOn) {
    click(1, 50);
    for (ui::CommandButton *button : {&w.chart().Scroll_Data_Left_cmd, &w.chart().Scroll_Data_Right_cmd}) {
        // Counted afresh before each button, so each press has to ask for the focus exactly once.
        const int before = w.chart().MSChart1.focusRequests();
        button->click();
        EXPECT_EQ(w.chart().MSChart1.focusRequests(), before + 1) << button->name().toStdString();
    }
    // One step left and one right cancel out, so the selection is back at row 150, where the click
    // on point 50 had put it.
    EXPECT_EQ(app().logView.Selected_log_row, 150);
}

TEST_F(PointValuesWindow, TheLastLeftPressKeepsThePartUnderIt) {
    click(2, 7);
    // Series first, then point; the last two entries stay 0 in all the cases here.
    EXPECT_EQ(w.chart().Selected_part_indexes, (std::array{2, 7, 0, 0}));
    w.chart().MSChart1.onChartClicked();
    EXPECT_EQ(w.chart().Selected_part_indexes, (std::array{0, 0, 0, 0})) << "no data point under the press";
    click(2, 7);
    // The press beside the lines had zeroed the array and the new click set it to point 7. The
    // step then has to store point 8, so the array follows the cursor as well as the mouse.
    w.chart().MSChart1.keyUp(kPageUp, 0);
    EXPECT_EQ(w.chart().Selected_part_indexes, (std::array{2, 8, 0, 0}))
        << "a step reads the chart's selection";
}

TEST_F(PointValuesWindow, TheChartsActivationGoesBackToLiveData) {
    click(1, 5);
    ASSERT_TRUE(main.liveData().Frame_Log_Data.visible());
    // This goes further than Esc: it also leaves click data mode and moves the option back to Live
    // data, where Esc only brings back the help line.
    w.chart().MSChart1.onChartActivated();
    EXPECT_FALSE(app().logView.Click_data_mode);
    EXPECT_TRUE(w.online().Log_data_option[0].value()) << "Live data";
    EXPECT_FALSE(w.online().Log_data_option[1].value());
    EXPECT_EQ(w.chart().txt_LineData.text(), kHelp);
    EXPECT_FALSE(w.chart().Scroll_Data_Left_cmd.visible());
    EXPECT_FALSE(main.liveData().Frame_Log_Data.visible());
}

TEST_F(PointValuesWindow, AtTheLogsEndTheWindowStaysButIsRedrawnAndMarked) {
    // The window holds the last 100 rows and point 100 is row 1000, so neither the cursor nor the
    // window can move on.
    view(901, 1000);
    click(1, 100);
    app().log.Unsaved_Log_File = false;
    app().logView.Log_controls_ready = true;
    // The rows cannot show whether a redraw took place, since they stay the same. The chart's
    // revision can, as it differs after one.
    const unsigned before = w.chart().MSChart1.revision();
    // The step finds no later row, yet it still marks the log as unsaved and redraws. At the first
    // row the opposite step leaves the flag alone, as the next test shows.
    w.chart().MSChart1.keyUp(kPageUp, 0);
    EXPECT_EQ(app().logView.rows.StartRow, 901);
    EXPECT_EQ(app().logView.rows.StopRow, 1000);
    EXPECT_EQ(app().logView.Selected_log_row, 1000);
    EXPECT_TRUE(app().log.Unsaved_Log_File);
    EXPECT_NE(w.chart().MSChart1.revision(), before) << "redrawn";
}

TEST_F(PointValuesWindow, PageDownOnTheFirstPointAtRowOneChangesNothing) {
    view(1, 100);
    click(1, 1);
    app().log.Unsaved_Log_File = false;
    // The cursor is on point 1 and the window starts at row 1, so both edges stop the step and the
    // unsaved flag must stay clear.
    w.chart().Scroll_Data_Left_cmd.click();
    EXPECT_EQ(app().logView.rows.StartRow, 1);
    EXPECT_EQ(app().logView.rows.StopRow, 100);
    EXPECT_EQ(app().logView.Selected_log_row, 1);
    EXPECT_FALSE(app().log.Unsaved_Log_File);
}

TEST_F(PointValuesWindow, KeyStepsNeverSelectARowPastTheLog) {
    // The log ends at row 150 while the window runs to 200. Point 50 is the last one with a row
    // behind it, so the step has to stop there although the chart has points further right.
    app().log.session.Log_rows = 150;
    view(101, 200); // a window reaching past the log's end
    click(1, 50);
    w.chart().MSChart1.keyUp(kPageUp, 0);
    EXPECT_EQ(app().logView.Selected_log_row, 150);
    EXPECT_EQ(w.chart().MSChart1.row(), 50);
}

TEST_F(PointValuesWindow, EscGoesBackToTheHelpLineAndHidesTheLiveDisplay) {
    click(1, 5);
    // Drops what the click reported, so the check for an empty list below covers Esc alone.
    calls.clear();
    const std::vector<ui::Shape *> marks = main.operatingPoint().shapes();
    // All marks are shown first. Marks that were hidden from the start would pass the check
    // without Esc doing anything.
    for (ui::Shape *s : marks)
        s->setVisible(true);
    w.chart().MSChart1.keyUp(kEsc, 0);
    EXPECT_EQ(w.chart().txt_LineData.text(), kHelp);
    EXPECT_EQ(w.chart().txt_LineData.width(), 7095);
    EXPECT_EQ(w.chart().txt_LineData.height(), 285);
    // The help line does not sit where the values box was: it lies inside the chart, 250 from its
    // left edge and with its top 550 above the chart's bottom.
    EXPECT_EQ(w.chart().txt_LineData.left(), w.chart().MSChart1.left() + 250);
    EXPECT_EQ(w.chart().txt_LineData.top(), w.chart().MSChart1.top() + w.chart().MSChart1.height() - 550);
    EXPECT_FALSE(w.chart().Scroll_Data_Left_cmd.visible());
    EXPECT_FALSE(w.chart().Scroll_Data_Right_cmd.visible());
    EXPECT_FALSE(main.liveData().Frame_Log_Data.visible());
    for (const ui::Shape *s : marks)
        EXPECT_FALSE(s->visible()) << s->name().toStdString() << "(" << s->index() << ")";
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(app().logView.Click_data_mode) << "stays until Live data is chosen";

    // A click beside the lines does the same.
    click(1, 5);
    w.chart().MSChart1.onChartClicked();
    EXPECT_EQ(w.chart().txt_LineData.text(), kHelp);
}

// Each state that CLEAR resets is first given another value, so every check shows a change. The
// compare rows get 7 and 99 for the opposite reason: they have to come through untouched.
TEST_F(PointValuesWindow, ClearEmptiesTheLogAndItsRowsAndLeavesTheCompareWindow) {
    auto &log = app().log;
    click(1, 5);
    app().logView.Compare_mode = true;
    w.files().txt_Log_Free_Text_compare.setVisible(true);
    // The height the notes box has while two logs share the space. Leaving compare mode has to
    // restore 1455.
    w.files().txt_Log_Free_Text.setHeight(735);
    app().logView.rows.Compare_start_row = 7;
    app().logView.rows.Compare_stop_row = 99;
    log.Unsaved_Log_File = log.New_UnSaved_Logg_File = log.First_Important_Log_File_Change = true;
    // Starts false, since CLEAR is expected to leave the controls ready whatever they were before.
    app().logView.Log_controls_ready = false;
    app().stream.Log_receive_buffer = "partial";
    w.files().txt_Log_Length.setText("12,35 s");
    w.files().txt_Log_Free_Text.setText("note");
    app().log.Log_part_counter = 3;

    w.online().cmd_Clear_Logg.click();
    // An empty log still shows a window of two rows, so the chart has two points although Log_rows
    // is 0.
    EXPECT_EQ(app().logView.rows.StartRow, 1);
    EXPECT_EQ(app().logView.rows.StopRow, 2);
    EXPECT_EQ(w.chart().MSChart1.rowCount(), 2);
    // A new name, as at start-up: no earlier save's file is the current one.
    EXPECT_TRUE(app().log.Current_file_name.startsWith("KVLog-_"))
        << app().log.Current_file_name.toStdString();
    EXPECT_TRUE(w.caption().endsWith(app().log.Current_file_name));
    EXPECT_EQ(w.files().txt_Log_Length.text(), "0.00 s");
    EXPECT_EQ(w.files().txt_Log_Free_Text.text(), "");
    EXPECT_EQ(w.files().txt_Log_Date.text(), "");
    EXPECT_FALSE(log.Unsaved_Log_File || log.New_UnSaved_Logg_File || log.First_Important_Log_File_Change);
    EXPECT_FALSE(app().logView.Compare_mode);
    EXPECT_FALSE(w.files().txt_Log_Free_Text_compare.visible());
    EXPECT_EQ(w.files().txt_Log_Free_Text.height(), 1455);
    EXPECT_TRUE(app().logView.Log_controls_ready);
    EXPECT_TRUE(app().stream.Log_receive_buffer.isEmpty());
    EXPECT_EQ(app().log.Log_part_counter, 0);
    EXPECT_EQ(w.chart().txt_LineData.text(), kHelp);
    EXPECT_EQ(log.session.LogArray.at(105, 2), 0) << "the arrays are emptied";
    EXPECT_EQ(log.session.Log_rows, 0) << "a later save writes none of the cleared rows";
    // Left as they were.
    EXPECT_EQ(app().logView.rows.Compare_start_row, 7);
    EXPECT_EQ(app().logView.rows.Compare_stop_row, 99);
    EXPECT_TRUE(app().logView.Click_data_mode);

    // The menu entry does the same.
    app().logView.Compare_mode = true;
    w.menus().Clear_Log.click();
    EXPECT_FALSE(app().logView.Compare_mode);
}

} // namespace
