// The log chart's model as Update_Chart leaves it: the series of the ticked signals
// (and of the compare log), the rows of the view window, the labels and the scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LogWindowFixture.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"
#include "ui/ChartEnvelope.h"

using namespace testing_support;

namespace {

// Fills all 6500 rows of a log and its compare log with values that name their place: row 5,
// column 6 is 5.06, and -5.06 in the compare log. Tests set ticks, window and scale boxes, call
// Update_Chart and read the chart's model back.
class LogChart : public LogWindowFixture {
protected:
    LogChart() {
        auto &s = app().log.session;
        s.Log_rows = 6500;
        for (int r = 1; r <= 6500; ++r) {
            s.LogArray.at(r, 0) = (r - 1) * 0.05;
            for (int c = 1; c <= 41; ++c) {
                s.LogArray.at(r, c) = r + c / 100.0;
                s.LogCompareArray.at(r, c) = -(r + c / 100.0);
            }
        }
        // Channel 40 reads column 41, the last one filled above, so the three signals lie at the
        // start, inside and at the end of the columns.
        for (int c : {0, 5, 40})
            defineSignal(c, "Signal " + QString::number(c), "u");
        view(1, 100);
    }
    // Sets the window without drawing; the chart follows at the next Update_Chart.
    void view(int start, int stop) {
        app().logView.rows.StartRow = start;
        app().logView.rows.StopRow = stop;
    }
    void tick(std::initializer_list<int> channels) {
        for (int c : channels)
            w.selector().Check_SignalsToView[size_t(c)].setValue(1);
    }
    logwin::KV_Log &w = log();
    ui::Chart &chart = w.chart().MSChart1;
};

TEST_F(LogChart, CompareModeInterleavesEachChannelWithItsCompareSeries) {
    // Ticked out of order on purpose: the series must come out in channel order, 0, 5, 40, each
    // followed by its compare series.
    tick({40, 0, 5});
    w.selector().Secondary_Check[5].setValue(1);
    app().logView.Compare_mode = true;
    app().logView.rows.Compare_start_row = -1; // chart rows 1 and 2 read compare rows -1 and 0
    w.chart().Update_Chart();

    ASSERT_EQ(chart.columnCount(), 6);
    const QStringList names{"Signal 0 [u]",    "Signal 0 [u](2)", "Signal 5 [u]",
                            "Signal 5 [u](2)", "Signal 40 [u]",   "Signal 40 [u](2)"};
    // The axis choice of channel 5 holds for its compare series too, so columns 3 and 4 are both
    // on the second axis.
    const std::vector<bool> second{false, false, true, true, false, false};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(chart.columnLabel(s), names[s - 1]);
        EXPECT_EQ(chart.onSecondAxis(s), second[size_t(s - 1)]) << names[s - 1].toStdString();
    }
    EXPECT_EQ(chart.data(5, 3), 5.06) << "row 5, channel 5 (column 6)";
    EXPECT_TRUE(std::isnan(chart.data(1, 4))) << "compare row below 1 holds no value";
    EXPECT_TRUE(std::isnan(chart.data(2, 4))) << "compare row 0 holds names, not values";
    EXPECT_EQ(chart.data(3, 4), -1.06) << "chart row 3 reads compare row 1";
    EXPECT_EQ(chart.data(3, 5), 3.41) << "each channel keeps its own column";

    view(6401, 6500);
    // Chart row n reads compare row 6450 + n - 1, so row 51 reads 6500, the last one, and row 52
    // has nothing to read.
    app().logView.rows.Compare_start_row = 6450;
    w.chart().Update_Chart();
    EXPECT_EQ(chart.data(51, 2), -6500.01);
    EXPECT_TRUE(std::isnan(chart.data(52, 2))) << "compare row past 6500";
}

TEST_F(LogChart, WithNoSignalTickedAPlaceholderKeepsTheScales) {
    tick({5});
    w.chart().txt_1stYScale_Max.setText("50");
    w.chart().txt_1stYScale_Min.setText("10");
    w.chart().Update_Chart();
    w.selector().Check_SignalsToView[5].setValue(0);
    // The boxes now differ from what was last drawn. Limits that stay at 10 and 50 show that the
    // placeholder leaves the axis untouched rather than reading the boxes again.
    w.chart().txt_1stYScale_Max.setText("Auto");
    w.chart().txt_1stYScale_Min.setText("Auto");
    const int labelsBefore = chart.axisX.rowsPerLabel;
    w.chart().Update_Chart();

    EXPECT_EQ(chart.source(), nullptr);
    EXPECT_EQ(w.chart().chartSeries(), nullptr);
    ASSERT_EQ(chart.columnCount(), 1);
    ASSERT_EQ(chart.rowCount(), 2);
    EXPECT_EQ(chart.columnLabel(1), "Select a signal to view");
    EXPECT_EQ(chart.rowLabel(1), "1");
    EXPECT_EQ(chart.rowLabel(2), "2");
    EXPECT_EQ(chart.data(1, 1), 0);
    EXPECT_EQ(chart.data(2, 1), 0);
    EXPECT_FALSE(chart.axisY.autoScale);
    EXPECT_EQ(chart.axisY.maximum, 50);
    EXPECT_EQ(chart.axisY.minimum, 10);
    EXPECT_EQ(chart.axisX.rowsPerLabel, labelsBefore);
}

TEST_F(LogChart, TheViewWindowGivesTheRowsAndTheTimeLabelSpacing) {
    tick({0});
    struct Case {
        int start, stop, rows, firstRow, divisions;
    };
    // The label spacing is rows / 8, rounded with halves to the even number: 12 rows give 1.5 and
    // so 2, 20 give 2.5 and so 2, 6500 give 812.5 and so 812, 101 give 12.625 and so 13. Rows past
    // 6500 are cut, so 6400..7000 shows 101. The window 50..49 is empty, while 50..10 shows row 50
    // alone.
    const Case cases[] = {
        {1, 4, 4, 1, 0},         {1, 12, 12, 1, 2},           {101, 120, 20, 101, 2},
        {1, 6500, 6500, 1, 812}, {50, 50, 1, 50, 0},          {50, 49, 0, 50, 0},
        {50, 10, 1, 50, 0},      {6400, 7000, 101, 6400, 13}, {7000, 7100, 0, 6500, 0},
    };
    for (const Case &c : cases) {
        view(c.start, c.stop);
        w.chart().Update_Chart();
        SCOPED_TRACE(QString("%1..%2").arg(c.start).arg(c.stop).toStdString());
        EXPECT_EQ(chart.rowCount(), c.rows);
        EXPECT_EQ(chart.axisX.rowsPerLabel, c.divisions);
        EXPECT_EQ(app().logView.rows.StartRow, c.start) << "the window stays as set";
        EXPECT_EQ(app().logView.rows.StopRow, c.stop);
        // Without rows there is no first row to read, so the firstRow of those cases is not
        // checked.
        if (c.rows == 0) continue;
        EXPECT_EQ(w.chart().chartSeries()->logRow(1), c.firstRow);
        EXPECT_EQ(chart.data(1, 1), c.firstRow + 0.01);
        // The label is the time from column 0 with two decimals: first row 101 gives 100 * 0.05,
        // "5.00".
        EXPECT_EQ(chart.rowLabel(1), QString::number((c.firstRow - 1) * 0.05, 'f', 2));
    }
}

TEST_F(LogChart, AnEmptyCellIsDrawnAsZero) {
    tick({0});
    app().log.session.LogArray.at(3, 1) = logging::kEmptyCell;
    // Column 0 is the time, so the row's label has to cope with an empty cell as well.
    app().log.session.LogArray.at(3, 0) = logging::kEmptyCell;
    w.chart().Update_Chart();
    EXPECT_EQ(chart.data(3, 1), 0);
    EXPECT_EQ(chart.rowLabel(3), "0.00");
}

// The columns read for one draw are kept for the next: a cell written in between (a
// recalculation, a file read) must still show.
TEST_F(LogChart, ACellWrittenAfterADrawShowsInTheNextDraw) {
    tick({0});
    view(1, 6500);
    w.chart().Update_Chart();
    // Reads through the envelopes, which condense the 6500 rows, rather than through data(), so
    // that a stale kept column would show in the peak.
    auto peak = [&] {
        const auto drawn = ui::chartEnvelopes(chart, 100);
        double high = -1e9;
        for (const ui::EnvelopePoint &p : drawn.at(0))
            high = std::max(high, p.value);
        return high;
    };
    EXPECT_EQ(peak(), 6500.01);
    app().log.session.LogArray.at(4321, 1) = 99999;
    w.chart().Update_Chart();
    EXPECT_EQ(peak(), 99999);
    // Writes through the row pointer this time, where the write before went through at(). Both
    // ways must reach the next draw.
    app().log.session.LogArray.row(4321)[1] = logging::kEmptyCell;
    w.chart().Update_Chart();
    EXPECT_EQ(peak(), 6500.01) << "an emptied cell is drawn as 0";
}

TEST_F(LogChart, EachYAxisTakesItsScaleBoxes) {
    tick({0, 5});
    w.selector().Secondary_Check[5].setValue(1);
    view(11, 20);
    struct Case {
        const char *max1, *min1, *max2, *min2;
        bool auto1;
        double lo1, hi1;
        bool auto2;
        double lo2, hi2;
    };
    // One fixed limit is enough to switch automatic scaling off; the other then comes from the
    // data shown on that axis. With "100" and "Auto" the first axis runs from 11.01 to 100. An
    // empty box counts as "Auto". Where an axis stays automatic its two limits are not checked.
    const Case cases[] = {
        // Channel 0 shows 11.01..20.01, channel 5 (second axis) 11.06..20.06.
        {"100", "Auto", "Auto", "Auto", false, 11.01, 100, true, 0, 0},
        {"Auto", "Auto", "30", "-30", true, 0, 0, false, -30, 30},
        {"", "5", "Auto", "15", false, 5, 20.01, false, 15, 20.06},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max1);
        w.chart().txt_1stYScale_Max.setText(c.max1);
        w.chart().txt_1stYScale_Min.setText(c.min1);
        w.chart().txt_2ndYScale_Max.setText(c.max2);
        w.chart().txt_2ndYScale_Min.setText(c.min2);
        w.chart().Update_Chart();
        EXPECT_EQ(chart.axisY.autoScale, c.auto1);
        if (!c.auto1) {
            EXPECT_DOUBLE_EQ(chart.axisY.minimum, c.lo1);
            EXPECT_DOUBLE_EQ(chart.axisY.maximum, c.hi1);
        }
        EXPECT_EQ(chart.axisY2.autoScale, c.auto2);
        if (!c.auto2) {
            EXPECT_DOUBLE_EQ(chart.axisY2.minimum, c.lo2);
            EXPECT_DOUBLE_EQ(chart.axisY2.maximum, c.hi2);
        }
    }
    EXPECT_FALSE(chart.onSecondAxis(1));
    EXPECT_TRUE(chart.onSecondAxis(2));
}

TEST_F(LogChart, ARedrawAskedWhileOneIsBuildingIsNotEnteredHalfWay) {
    tick({0});
    w.chart().Update_Chart();
    int nested = 0;
    // The counter lets the first notice alone ask for a new draw; later notices return at once, or
    // the callback could go on calling itself.
    chart.subscribe([&] {
        // A recording tick arriving while the chart is being rebuilt.
        if (nested++) return;
        view(1, 50);
        w.chart().Update_Chart();
    });
    view(1, 10);
    w.chart().Update_Chart();
    EXPECT_GE(nested, 1);
    // The window already says 1..50 here, but the outer call must finish with the 10 rows it began
    // with.
    EXPECT_EQ(chart.rowCount(), 10) << "the nested call did not rebuild the chart";
    w.chart().Update_Chart();
    EXPECT_EQ(chart.rowCount(), 50) << "the next call does";
}

// When the start row stays and the end grows, the chart keeps its series and revision and sends
// one notice, so the views can add the row without drawing everything again. Once the start moves,
// the rows already drawn no longer fit and the revision must change.
TEST_F(LogChart, ARecordingTickAddsItsRowsToWhatWasDrawn) {
    tick({0, 5});
    view(1, 40);
    w.chart().Update_Chart();
    // Kept to compare identity: a rebuilt series with equal contents would not pass as the same
    // one.
    const logging::LogChartSeries *series = w.chart().chartSeries();
    const unsigned revision = chart.revision();
    int notices = 0;
    chart.subscribe([&] { ++notices; });

    view(1, 41);
    w.chart().Update_Chart();
    EXPECT_EQ(w.chart().chartSeries(), series) << "the same series, one row longer";
    EXPECT_EQ(chart.rowCount(), 41);
    EXPECT_EQ(chart.revision(), revision) << "the views add the row";
    EXPECT_EQ(notices, 1);

    view(2, 42);
    w.chart().Update_Chart();
    EXPECT_NE(chart.revision(), revision) << "a moved window is drawn anew";
    EXPECT_EQ(chart.data(1, 1), 2.01);
}

} // namespace
