// The controls around the log chart: Enter in the scale and smoothing boxes, the
// file-information boxes, the signal boxes and the selector's layout, zoom and scroll
// and the drag zoom, and the export of what the chart shows.
#include <gtest/gtest.h>

#include <QFile>

#include "LogWindowFixture.h"
#include "core/CoreState.h"
#include "diagnostics/KV_Log_HS.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "ui/ChartText.h"

using namespace testing_support;

namespace {

// Character code 13 is the carriage return, which keyUp receives when Enter is pressed. The boxes
// that wait for Enter ignore other codes.
constexpr int kEnter = 13;

// Gives the tests a log whose cells tell where they came from, two named signals and the rows 1 to
// 100 on view. The tests then press, type and drag on the real controls and check the stored
// cells, the view window, the unsaved flag and whether the chart's revision moved. The member
// references at the end are bound before the constructor body runs.
class ChartControls : public LogWindowFixture {
protected:
    ChartControls() {
        auto &s = app().log.session;
        // Rows are filled up to 6500 below, but zooming out and scrolling must stop at this count,
        // so the largest window the tests expect is 1..100.
        s.Log_rows = 100;
        for (int r = 1; r <= 6500; ++r) {
            s.LogArray.at(r, 0) = (r - 1) * 0.05;
            for (int c = 1; c <= 3; ++c) {
                // Row 11 holds 11.1 in column 1 and 11.3 in column 3, so a wrong row or column
                // shows in the value. Column 0 holds the time, (11 - 1) * 0.05 = 0.50 for the same
                // row.
                s.LogArray.at(r, c) = r + c / 10.0;
                s.LogCompareArray.at(r, c) = -r;
            }
        }
        defineSignal(0, "RPM", "rpm");
        // Channel numbers start at 0 and column 0 is the time, so channel 2 reads its values from
        // column 3.
        defineSignal(2, "MAP", "kPa");
        view(1, 100);
        // With this flag off, the scale, smoothing and information boxes store nothing and the
        // signal boxes do not redraw. Tests of those effects need it on.
        app().logView.Log_controls_ready = true;
    }
    // Writes the window without drawing it. A test that needs the chart to match must call
    // Update_Chart or use a control that does.
    void view(int start, int stop) {
        app().logView.rows.StartRow = start;
        app().logView.rows.StopRow = stop;
    }
    std::pair<int, int> shown() { return {app().logView.rows.StartRow, app().logView.rows.StopRow}; }
    // True when the chart was drawn again since the last call.
    bool redrawn() {
        // The call also moves the baseline. Tests therefore call it once and drop the result just
        // before the action they check, or an earlier draw would count as the action's own.
        const unsigned now = chart.revision();
        const bool changed = now != revision_;
        revision_ = now;
        return changed;
    }
    // Cell 6 of a channel's definition marks it as logged, and the selector counts and lays out
    // its boxes by this mark.
    void logChannels(int count) {
        for (int c = 0; c < count; ++c)
            app().log.Log_Row_Def[size_t(c)][6] = "1";
    }
    // Must stay above chart: members are initialised in the order of their declaration, and chart
    // is reached through w.
    logwin::KV_Log &w = log();
    ui::Chart &chart = w.chart().MSChart1;
    unsigned revision_ = 0;
};

// A decimal comma is turned into a point, and the same text goes back to the box and into row 6 of
// the settings, cells 2 to 5. This must happen on Enter, not while the user is still typing, hence
// the check with 'A' first.
TEST_F(ChartControls, EnterInAScaleBoxStoresItsLimitRedrawsAndMarksUnsaved) {
    struct Case {
        ui::TextBox &box;
        int cell;
    };
    const Case cases[] = {{w.chart().txt_1stYScale_Min, 2},
                          {w.chart().txt_1stYScale_Max, 3},
                          {w.chart().txt_2ndYScale_Min, 4},
                          {w.chart().txt_2ndYScale_Max, 5}};
    // The axes take their limits from the boxes while a signal is ticked. With none ticked the
    // chart keeps its old scales, and the check of axisY after the loop would fail.
    w.selector().Check_SignalsToView[0].setValue(1);
    for (const Case &c : cases) {
        app().log.Unsaved_Log_File = false;
        c.box.setText("12,5");
        redrawn();
        c.box.keyUp('A');
        EXPECT_EQ(c.box.text(), "12,5") << "other keys do nothing";
        EXPECT_FALSE(redrawn());
        EXPECT_FALSE(app().log.Unsaved_Log_File);

        c.box.keyUp(kEnter);
        EXPECT_EQ(c.box.text(), "12.5");
        EXPECT_EQ(app().log.Log_Settings_Tab[6][size_t(c.cell)], "12.5") << c.cell;
        EXPECT_TRUE(redrawn()) << c.cell;
        EXPECT_TRUE(app().log.Unsaved_Log_File) << c.cell;
    }
    EXPECT_EQ(chart.axisY.maximum, 12.5);
    EXPECT_FALSE(chart.axisY.autoScale);

    // Text that is no number falls back to "Auto" instead of being stored as a limit.
    w.chart().txt_1stYScale_Max.setText("max");
    w.chart().txt_1stYScale_Max.keyUp(kEnter);
    EXPECT_EQ(w.chart().txt_1stYScale_Max.text(), "Auto");
}

TEST_F(ChartControls, WhileTheLogSetupFillsTheControlsNothingIsStoredOrRedrawn) {
    app().logView.Log_controls_ready = false;
    w.chart().txt_1stYScale_Max.setText("50");
    redrawn();
    w.chart().txt_1stYScale_Max.keyUp(kEnter);
    // Smoothing box n belongs to cell n + 2 of settings row 17, so this one would overwrite cell
    // 2.
    w.selector().txt_FIR[0].setText("9");
    w.selector().txt_FIR[0].keyUp(kEnter);
    w.files().txt_Log_Free_Text.setText("note");
    w.online().txt_Show_Log_Sek.setText("8");
    EXPECT_EQ(app().log.Log_Settings_Tab[6][3], "");
    EXPECT_EQ(app().log.Log_Settings_Tab[17][2], "6") << "the design's factor stays";
    EXPECT_EQ(app().log.Log_Settings_Tab[4][2], "");

    // The signal boxes store their flags even so.
    w.selector().Check_SignalsToView[2].setValue(1);
    w.selector().Secondary_Check[2].setValue(1);
    EXPECT_EQ(app().log.Log_Row_Def[2][4], "1");
    EXPECT_EQ(app().log.Log_Row_Def[2][5], "1");
    // Covers all the steps since the baseline was taken: the two Enter presses, the two texts and
    // the two signal boxes.
    EXPECT_FALSE(redrawn());
    EXPECT_FALSE(app().log.Unsaved_Log_File);
}

// Cell 4 of the channel's definition holds the tick and cell 5 the choice of the second axis, as
// "1" or "0".
TEST_F(ChartControls, SignalBoxesStoreTheirFlagsAndRedraw) {
    redrawn();
    w.selector().Check_SignalsToView[2].setValue(1);
    EXPECT_EQ(app().log.Log_Row_Def[2][4], "1");
    EXPECT_TRUE(redrawn());
    // Chart columns count the ticked signals, not the channels: with channel 2 ticked alone, it is
    // column 1.
    EXPECT_EQ(chart.columnLabel(1), "MAP [kPa]");
    app().log.Unsaved_Log_File = false;
    w.selector().Secondary_Check[2].setValue(1);
    EXPECT_EQ(app().log.Log_Row_Def[2][5], "1");
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(chart.onSecondAxis(1));
    EXPECT_TRUE(app().log.Unsaved_Log_File);
    w.selector().Check_SignalsToView[2].setValue(0);
    EXPECT_EQ(app().log.Log_Row_Def[2][4], "0");
}

TEST_F(ChartControls, SmoothingAndFileInformationBoxesStoreTheirCells) {
    int passes = 0;
    // The hook runs while the log is recalculated, so its count tells whether that work was
    // started at all.
    w.progressHook = [&](int) { ++passes; };
    w.selector().txt_FIR[1].setText("4");
    w.selector().txt_FIR[1].keyUp('4');
    EXPECT_EQ(passes, 0);
    w.selector().txt_FIR[1].keyUp(kEnter);
    EXPECT_EQ(app().log.Log_Settings_Tab[17][3], "4");
    EXPECT_GT(passes, 0) << "the whole log is recalculated";
    EXPECT_TRUE(app().log.Unsaved_Log_File);

    struct Case {
        ui::TextBox &box;
        int row, cell;
    };
    // These boxes store on a change of their text, without Enter, unlike the scale and smoothing
    // boxes.
    for (const Case &c : {Case{w.files().txt_Log_Free_Text, 4, 2}, Case{w.online().txt_Show_Log_Sek, 16, 2},
                          Case{w.online().txt_Show_Log_Interval, 16, 3}}) {
        app().log.Unsaved_Log_File = false;
        c.box.setText("7.5");
        EXPECT_EQ(app().log.Log_Settings_Tab[size_t(c.row)][size_t(c.cell)], "7.5") << c.row << "," << c.cell;
        EXPECT_TRUE(app().log.Unsaved_Log_File);
    }
    app().log.Unsaved_Log_File = false;
    w.files().txt_Log_Date.setText("2026-01-01");
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

// A row takes 240 and the first stands at 645. The frame height used here gives 30 - 25 = 5 hidden
// rows, yet 26 rows are drawn, so a scroll range of 30 - 26 = 4 is enough to reach the last
// channel.
TEST_F(ChartControls, SelectorScrollsTheLoggedChannelsThroughItsRows) {
    w.selector().frame_Select_Signals.setHeight(25 * 240 + 1680);
    logChannels(30);
    w.selector().Calc_Select_Signal_Control_Positions();
    EXPECT_EQ(w.selector().Logged_signal_count, 30);
    EXPECT_EQ(w.selector().Hidden_signal_rows, 5);
    EXPECT_TRUE(w.selector().Signal_Select_scroll.enabled());
    EXPECT_EQ(w.selector().Signal_Select_scroll.max(), 4);
    EXPECT_EQ(w.selector().Signal_Select_scroll.largeChange(), 4);
    // Returns the channels whose boxes are visible, in channel order. On the way it checks that
    // both boxes of a channel share one line and stand in their own columns.
    auto shownChannels = [this] {
        std::vector<int> shown;
        for (int c = 0; c < 129; ++c)
            if (w.selector().Check_SignalsToView[size_t(c)].visible()) {
                shown.push_back(c);
                EXPECT_TRUE(w.selector().Secondary_Check[size_t(c)].visible());
                EXPECT_EQ(w.selector().Secondary_Check[size_t(c)].top(),
                          w.selector().Check_SignalsToView[size_t(c)].top());
                EXPECT_EQ(w.selector().Check_SignalsToView[size_t(c)].left(), 20);
                EXPECT_EQ(w.selector().Secondary_Check[size_t(c)].left(), 2500);
            }
        return shown;
    };
    std::vector<int> shown = shownChannels();
    // Stops the test here on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(w.selector().Check_SignalsToView[0].top(), 645);
    // 7125 = 645 + 27 * 240, so the gear frame stands below the last of the 26 rows, whose top is
    // at 645 + 25 * 240 = 6645.
    EXPECT_EQ(w.selector().Frame_Select_Gear.top(), 7125);

    w.selector().Signal_Select_scroll.setValue(4);
    shown = shownChannels();
    ASSERT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown.front(), 4);
    EXPECT_EQ(shown.back(), 29);
    EXPECT_EQ(w.selector().Check_SignalsToView[4].top(), 645);

    // Leaves 20 logged channels, fewer than the frame holds, so scrolling must be switched off and
    // channels 0 to 19 all show.
    for (int c = 20; c < 30; ++c)
        app().log.Log_Row_Def[size_t(c)][6] = "0";
    w.selector().Signal_Select_scroll.setValue(0);
    w.selector().Calc_Select_Signal_Control_Positions();
    EXPECT_FALSE(w.selector().Signal_Select_scroll.enabled());
    shown = shownChannels();
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_EQ(w.selector().Check_SignalsToView[19].top(), 645 + 19 * 240);
}

TEST_F(ChartControls, ZoomAndScrollMoveTheViewWindowMarkAndRedraw) {
    w.selector().Check_SignalsToView[0].setValue(1);
    struct Case {
        const char *what;
        std::function<void()> act;
        std::pair<int, int> before, after;
    };
    // A window of two rows is the narrowest zoom. The right-button step is 0 for 32 rows (10..41)
    // and 1 for 33 rows (10..42). At the end of the log the move is cut and the length kept:
    // 60..98 moves by 2 to 62..100, still 39 rows.
    const Case cases[] = {
        {"zoom in on 1..2", [&] { w.chart().cmd_ZoomIn.click(); }, {1, 2}, {2, 3}},
        {"zoom in on 2..3", [&] { w.chart().cmd_ZoomIn.click(); }, {2, 3}, {2, 3}},
        {"zoom out of all", [&] { w.chart().cmd_ZoomOut.click(); }, {1, 100}, {1, 100}},
        {"zoom all", [&] { w.chart().cmd_ZoomAll.click(); }, {40, 50}, {1, 100}},
        {"left step 0 below 5 rows", [&] { w.chart().cmd_Scroll_Right.mouseDown(1); }, {10, 13}, {10, 13}},
        {"right-button step 0 below 33 rows",
         [&] { w.chart().cmd_Scroll_Right.mouseDown(2); },
         {10, 41},
         {10, 41}},
        {"right-button step", [&] { w.chart().cmd_Scroll_Right.mouseDown(2); }, {10, 42}, {11, 43}},
        {"scroll left at row 1", [&] { w.chart().cmd_Scroll_Left.mouseDown(1); }, {1, 40}, {1, 40}},
        {"scroll right stops at Log_rows",
         [&] { w.chart().cmd_Scroll_Right.mouseDown(1); },
         {60, 98},
         {62, 100}},
    };
    for (const Case &c : cases) {
        view(c.before.first, c.before.second);
        app().log.Unsaved_Log_File = false;
        // Drops the draws made by the signal box and by earlier cases. A control must redraw and
        // mark the project unsaved even where its window stays the same.
        redrawn();
        c.act();
        EXPECT_EQ(shown(), c.after) << c.what;
        EXPECT_TRUE(app().log.Unsaved_Log_File) << c.what;
        EXPECT_TRUE(redrawn()) << c.what;
    }
    // The scroll buttons act on the press only: a click from the keyboard does nothing.
    view(50, 89);
    w.chart().cmd_Scroll_Left.click();
    EXPECT_EQ(shown(), std::pair(50, 89));
}

TEST_F(ChartControls, CompareWindowFollowsZoomAllAndMoves) {
    app().logView.Compare_mode = true;
    view(20, 83);
    app().logView.rows.Compare_start_row = 5;
    app().logView.rows.Compare_stop_row = 68;
    // The compare buttons run against the row numbers: left raises the compare rows from 5 to 7,
    // while the log's own left button goes down towards row 1. The length of 64 rows is kept.
    w.chart().cmd_Scroll_Left_Comp.mouseDown(1);
    EXPECT_EQ(app().logView.rows.Compare_start_row, 7) << "n/32 of 64 rows";
    EXPECT_EQ(app().logView.rows.Compare_stop_row, 70);
    w.chart().cmd_Scroll_Right_Comp.mouseDown(1);
    EXPECT_EQ(app().logView.rows.Compare_start_row, 5);
    w.chart().cmd_ZoomAll.click();
    EXPECT_EQ(app().logView.rows.Compare_start_row, 1);
    EXPECT_EQ(app().logView.rows.Compare_stop_row, 100);
}

// The drag is run both ways, because the release may lie left of the press; the window must come
// out in rising order either way.
TEST_F(ChartControls, RightDragZoomsToTheRowsUnderTheBand) {
    chart.setWidth(12000); // plot 0..12000: places 1500..11500 are the shown rows
    const double span = chart.virtualSpan();
    ASSERT_EQ(span, 10000);
    // 100 shown rows span 99 steps, so row 1 lies at 1500, row 100 at 11500 and row 21 at about
    // 3520. This holds for the view 1..100 alone, so the loop restores that view before each drag.
    auto place = [&](int row) { return float(1500 + (row - 1) * span / 99); }; // view 1..100
    struct Drag {
        int fromRow, toRow;
    };
    for (const Drag &d : {Drag{21, 60}, Drag{60, 21}}) {
        view(1, 100);
        chart.mouseDown(2, 0, place(d.fromRow), 500);
        EXPECT_TRUE(w.chart().Frame_Logzoom.visible());
        EXPECT_EQ(w.chart().Frame_Logzoom.height(), 240);
        chart.mouseMove(2, 0, place(d.toRow), 600);
        // Both ends are cut to whole twips before they are subtracted. Subtracting first could
        // differ by one.
        EXPECT_EQ(w.chart().Frame_Logzoom.width(),
                  std::abs(int(chart.twipsAt(place(d.toRow))) - int(chart.twipsAt(place(d.fromRow)))));
        chart.mouseUp(2, 0, place(d.toRow), 600);
        EXPECT_EQ(shown(), std::pair(21, 60)) << d.fromRow << " to " << d.toRow;
        EXPECT_FALSE(w.chart().Frame_Logzoom.visible());
        EXPECT_FALSE(w.chart().zoomDrag().active());
    }

    // A right click without movement does not zoom.
    view(1, 100);
    chart.mouseDown(2, 0, place(30), 500);
    chart.mouseUp(2, 0, place(30), 500);
    EXPECT_EQ(shown(), std::pair(1, 100));

    // A left click marks the project changed and zooms nothing.
    app().log.Unsaved_Log_File = false;
    chart.mouseDown(1, 0, place(30), 500);
    chart.mouseUp(1, 0, place(50), 500);
    EXPECT_EQ(shown(), std::pair(1, 100));
    EXPECT_TRUE(app().log.Unsaved_Log_File);
}

// Where places cannot be turned into rows, the release must still close the drag: a band left
// visible or a drag left active would go on into the next mouse move.
TEST_F(ChartControls, DragOverAPlotTooNarrowToMapEndsWithoutZooming) {
    chart.setWidth(1900);
    view(1, 100);
    chart.mouseDown(2, 0, 1600, 500);
    chart.mouseUp(2, 0, 1700, 500);
    EXPECT_EQ(shown(), std::pair(1, 100));
    EXPECT_FALSE(w.chart().Frame_Logzoom.visible());
    EXPECT_FALSE(w.chart().zoomDrag().active());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty()) << debugLines().join("\n").toStdString();
}

// Each chart has its own drag: a press on the capture chart is no origin of the log chart's.
TEST_F(ChartControls, APressOnTheCaptureChartStartsNoDragOnTheLogChart) {
    chart.setWidth(12000);
    auto &capture = ui::form<diagnostics::KV_Log_HS>();
    view(1, 100);
    capture.Osc_Chart_MouseDown(ui::Chart::kRightButton, 0, 3000, 500);
    // The band is hidden, so its width is whatever it was before. The test compares with that
    // value instead of expecting a certain one.
    const int bandWidth = w.chart().Frame_Logzoom.width();
    chart.mouseMove(2, 0, 9000, 500);
    EXPECT_EQ(w.chart().Frame_Logzoom.width(), bandWidth) << "no band on the log chart";
    chart.mouseUp(2, 0, 9000, 500);
    EXPECT_EQ(shown(), std::pair(1, 100));
    // No release is sent to the capture chart, so its drag must outlive the release on the log
    // chart.
    EXPECT_TRUE(capture.zoomDrag().active()) << "the capture chart's drag runs on";
}

// Sets up an export of five rows, 11 to 15, with two signals. The clipboard holds a text from the
// start so that the tests can show an export leaves it alone.
class ChartExport : public ChartControls {
protected:
    ChartExport() {
        app().log.Current_file_name = "run1.vpj";
        fakes->clipboard->setText("the user's text");
        w.selector().Check_SignalsToView[0].setValue(1);
        w.selector().Check_SignalsToView[2].setValue(1);
        view(11, 15);
        // Needed because the signal boxes drew the chart before or without this window; the export
        // takes what the chart holds.
        w.chart().Update_Chart();
    }
    // The answer must be queued before the click, which opens the dialog and takes it.
    void exportTo(const QString &name) {
        fakes->fileDialogs->saveAnswers.push_back(path(name));
        w.menus().Log_Picture_File_Save_As.click();
    }
    // A file that is missing or cannot be opened reads as empty, so the comparison fails in the
    // calling test.
    QByteArray read(const QString &name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ChartExport, TextHoldsTheShownRowsAndSignalsAfterTime) {
    exportTo("x.csv");
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"run1_vbl.bmp"});
    EXPECT_EQ(fakes->fileDialogs->folders, QStringList{app().core.Log_folder});
    const QByteArray text = read("x.csv");
    EXPECT_EQ(text, ("Time" + ui::chartDataText(chart) + "\r\n").toLatin1());
    // Lines end in CR LF, so splitting at LF leaves a CR on each line and an empty piece after the
    // last one.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 1); // header, rows 11..15, the end after the last CR LF
    EXPECT_EQ(lines[0], "Time\tRPM [rpm]\tMAP [kPa]\r");
    EXPECT_EQ(lines[1], "0.50\t11.1\t11.3\r");
    EXPECT_EQ(fakes->clipboard->text(), "the user's text");
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(ChartExport, TextNamesEachGapInAColumnOfItsOwnAtTheFirstRowAfterIt) {
    app().log.session.gaps = {
        {12, QTime(14, 3, 7), 5.29}, {14, QTime(14, 3, 12), 0.36}, {30, QTime(15, 0), 1}};
    w.chart().Update_Chart();
    exportTo("x.csv");
    const QList<QByteArray> lines = read("x.csv").split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 1);
    EXPECT_EQ(lines[0], "Time\tRPM [rpm]\tMAP [kPa]\tGap\r");
    // Rows without a gap still get the tab, which keeps the number of columns equal on all lines.
    EXPECT_EQ(lines[1], "0.50\t11.1\t11.3\t\r");
    EXPECT_EQ(lines[2], "0.55\t12.1\t12.3\t5.29 s gap at 14:03:07\r");
    EXPECT_EQ(lines[3], "0.60\t13.1\t13.3\t\r");
    EXPECT_EQ(lines[4], "0.65\t14.1\t14.3\t0.36 s gap at 14:03:12\r");
    EXPECT_EQ(lines[5], "0.70\t15.1\t15.3\t\r") << "the gap past the view is none of its rows'";
}

TEST_F(ChartExport, PictureIsABitmap) {
    exportTo("x.bmp");
    // A Windows bitmap file starts with the two letters "BM".
    EXPECT_TRUE(read("x.bmp").startsWith("BM"));
    EXPECT_EQ(fakes->clipboard->text(), "the user's text");
}

TEST_F(ChartExport, OtherEndingsAndUnwritableFilesWriteNothingAndSaySo) {
    // The ending is compared with its case, so "x.CSV" is refused although "x.csv" is written.
    for (const QString &name : {QStringLiteral("x.CSV"), QStringLiteral("x.BMP"), QStringLiteral("x.txt")}) {
        fakes->messages->shown.clear();
        exportTo(name);
        EXPECT_FALSE(exists(name)) << name.toStdString();
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << name.toStdString();
        EXPECT_TRUE(fakes->messages->shown[0].text.startsWith("Nothing was written")) << name.toStdString();
    }
    fakes->messages->shown.clear();
    // The ending is valid here, but the folder does not exist and the file cannot be opened. This
    // failure also leaves a line in the debug log.
    exportTo("no such folder/x.csv");
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_TRUE(fakes->messages->shown[0].text.startsWith("Nothing was written"));
    EXPECT_EQ(debugLines().filter("Error in Log picture file save as ").size(), 1);
}

TEST_F(ChartExport, CancelledDialogDoesNothing) {
    // An empty answer stands for a cancelled dialog, which is neither an error nor worth a
    // message.
    fakes->fileDialogs->saveAnswers.push_back(std::nullopt);
    w.menus().Log_Picture_File_Save_As.click();
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

} // namespace
