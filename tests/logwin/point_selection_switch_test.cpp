// The charts' point-selection switch: a click selects a point only while it is on, and
// the redraw, a mouse release and the plot-changed notice switch it on again.
#include <gtest/gtest.h>

#include <functional>

#include "LogWindowFixture.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"

using namespace testing_support;

namespace {

// Every test starts with a drawn chart of rows 11 to 60 out of a log of 100. Point p of that
// window is row 10 + p, which is how a click on point 5 comes to select row 15.
class PointSelectionSwitch : public LogWindowFixture {
protected:
    PointSelectionSwitch() {
        auto &s = app().log.session;
        s.Log_rows = 100;
        // Rows count from 1 and column 0 holds the time, 0.05 apart, so row 1 is at 0 and row 100
        // at 4.95.
        for (int r = 1; r <= 100; ++r) {
            s.LogArray.at(r, 0) = (r - 1) * 0.05;
            s.LogArray.at(r, 1) = r;
        }
        defineSignal(0, "RPM", "rpm");
        w.selector().Check_SignalsToView[0].setValue(1);
        app().logView.rows.StartRow = 11;
        app().logView.rows.StopRow = 60;
        w.chart().Update_Chart();
    }
    bool click(int point) { return w.chart().MSChart1.clickPoint(1, point, ui::Chart::kLeftButton); }
    logwin::KV_Log &w = log();
};

TEST_F(PointSelectionSwitch, AClickWhileTheSwitchIsOffSelectsNothing) {
    auto &view = app().logView;
    // The redraw in the constructor has already switched selection on, so it has to be turned off
    // by hand here.
    w.chart().MSChart1.setPointSelection(false);
    EXPECT_FALSE(click(5));
    EXPECT_EQ(view.Selected_log_row, 0);
    EXPECT_FALSE(view.Click_data_mode);
    EXPECT_FALSE(w.chart().Scroll_Data_Left_cmd.visible()) << "no values box, no cursor buttons";

    w.chart().MSChart1.setPointSelection(true);
    EXPECT_TRUE(click(5));
    EXPECT_EQ(view.Selected_log_row, 15);
    EXPECT_TRUE(view.Click_data_mode);
}

TEST_F(PointSelectionSwitch, RedrawReleaseAndPlotChangeSwitchItOn) {
    const struct {
        const char *what;
        std::function<void()> act;
    } cases[] = {
        {"redraw", [&] { w.chart().Update_Chart(); }},
        {"left release", [&] { w.chart().MSChart1.mouseUp(ui::Chart::kLeftButton, 0, 3000, 300); }},
        {"right release without movement",
         [&] {
             // Press and release share the same coordinates, so this is a plain right click and
             // not a drag.
             w.chart().MSChart1.mouseDown(ui::Chart::kRightButton, 0, 3000, 300);
             w.chart().MSChart1.mouseUp(ui::Chart::kRightButton, 0, 3000, 300);
         }},
        {"plot changed", [&] { w.chart().MSChart1.plotChanged(); }},
    };
    for (const auto &c : cases) {
        // Turned off again for each case, so no case can pass on the effect of the one before it.
        w.chart().MSChart1.setPointSelection(false);
        c.act();
        EXPECT_TRUE(w.chart().MSChart1.pointSelection()) << c.what;
    }
    // The switch has to work and not only read as on: point 2 of the window from row 11 is row 12.
    EXPECT_TRUE(click(2));
    EXPECT_EQ(app().logView.Selected_log_row, 12);
}

TEST_F(PointSelectionSwitch, TheLogRedrawAndThePlotChangeSwitchItOnInTheRpmGraph) {
    auto &g = ui::form<logwin::KV_RPM>();
    g.show();
    g.MSChart2.setPointSelection(false);
    w.chart().Update_Chart();
    EXPECT_TRUE(g.MSChart2.pointSelection());

    g.MSChart2.setPointSelection(false);
    g.MSChart2.plotChanged();
    EXPECT_TRUE(g.MSChart2.pointSelection());

    // Hidden, the graph is not drawn and keeps its switch.
    g.hide();
    // Turned off after hiding, so an on state left from the checks above cannot decide the result.
    g.MSChart2.setPointSelection(false);
    w.chart().Update_Chart();
    EXPECT_FALSE(g.MSChart2.pointSelection());
}

} // namespace
