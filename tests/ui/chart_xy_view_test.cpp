// X-Y charts drawn through the Qt view: each pair of columns is one curve through the
// model's points in row order, empty cells left out, the axes as the model sets them.
#include <algorithm>
#include <cmath>
#include <map>

#include "settings/SettingsFixture.h"
#include "support/AppFixture.h"
#include "support/ChartForm.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Writes X-Y chart models and reads back what the Qt view made of them: curves, axes, legend
// entries and titles. The small readers below turn a plot's curve and a model's columns into the
// same list of points, so the two can be compared directly. A test fills the model, shows the form
// or flushes the queued redraws, and looks at the plot after that; it fetches the curves again
// after a flush because a change replaces them. The NaN here marks an empty cell and is looked for
// with std::isnan, since NaN is not equal even to itself.
const double kEmpty = std::nan("");

class XyChartForm : public testing_support::ChartForm {
public:
    XyChartForm() : ChartForm("ChartForm", ui::Chart::Kind::LineXY) {}
};

using Points = std::vector<QPointF>;

// A QCPCurve keeps its data sorted by its own parameter t, not by x as a graph does, so walking
// the container gives the order in which the view numbered the points, even where x runs
// backwards.
Points pointsOf(const QCPCurve &curve) {
    Points p;
    for (const QCPCurveData &d : *curve.data())
        p.emplace_back(d.key, d.value);
    return p;
}

// The points a series of the model has: both cells of a row written, in row order.
Points modelPoints(const ui::Chart &m, int series) {
    Points p;
    for (int r = 1; r <= m.rowCount(); ++r) {
        // Series count from 1 and take two columns each: series 1 reads x from column 1 and y from
        // column 2, series 2 reads columns 3 and 4.
        const double x = m.data(r, 2 * series - 1), y = m.data(r, 2 * series);
        if (!std::isnan(x) && !std::isnan(y)) p.emplace_back(x, y);
    }
    return p;
}

// The cast passes over plottables of other kinds, such as graphs. The tests match index 0 of the
// result to series 1, so the plottables' order matters. The pointers belong to the plot and must
// be fetched again after a redraw that replaces the curves.
std::vector<QCPCurve *> curvesOf(QCustomPlot &plot) {
    std::vector<QCPCurve *> curves;
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (auto *c = qobject_cast<QCPCurve *>(plot.plottable(i))) curves.push_back(c);
    return curves;
}

// The first text element found in the layout counts as the title. An empty layout cell gives a
// null element, which the cast passes over, and a plot without a title gives an empty string.
QString titleOf(QCustomPlot &plot) {
    for (int i = 0; i < plot.plotLayout()->elementCount(); ++i)
        if (auto *t = qobject_cast<QCPTextElement *>(plot.plotLayout()->elementAt(i))) return t->text();
    return {};
}

class ChartXYView : public testing_support::AppFixture {
protected:
    ChartXYView() { views = testing_support::installQtViews(); }
    // Showing the form and flushing come first, so that the window and its widget exist when they
    // are looked up. The function returns a reference, so it throws where an ASSERT, which needs a
    // void function, cannot be used.
    QCustomPlot &plotOf(ui::Form &f, const ui::Control &c) {
        f.show();
        ui::qt::flushRedraws();
        auto *plot = qobject_cast<QCustomPlot *>(views->windowOf(f)->widgetOf(c));
        if (!plot) throw std::runtime_error("no plot");
        return *plot;
    }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(ChartXYView, ACurveHoldsTheWrittenPointsInRowOrder) {
    struct Case {
        const char *what;
        std::vector<std::pair<double, double>> cells;
        Points drawn;
    };
    // Empty cells must be left out and not handed on as NaN, because a QCPCurve breaks its line at
    // a NaN point and the neighbours would not be joined.
    const std::vector<Case> cases{
        {"a vertical step and a line back to the left",
         {{20, 0}, {20, 40}, {60, 40}, {15, 0}},
         {{20, 0}, {20, 40}, {60, 40}, {15, 0}}},
        {"an empty row joins its neighbours",
         {{0, 80}, {55, 0}, {kEmpty, kEmpty}, {15, 0}},
         {{0, 80}, {55, 0}, {15, 0}}},
        {"a row with one empty cell is no point",
         {{-50, 10}, {kEmpty, 10}, {60, kEmpty}, {150, 0}},
         {{-50, 10}, {150, 0}}},
        {"nothing written", {{kEmpty, kEmpty}, {kEmpty, kEmpty}}, {}},
    };
    // One form and one plot serve all the cases, so each case also checks that the points of the
    // one before are gone.
    XyChartForm &f = ui::form<XyChartForm>();
    QCustomPlot &plot = plotOf(f, f.chart);
    for (const Case &c : cases) {
        f.chart.setRowCount(int(c.cells.size()));
        f.chart.setColumnCount(2);
        for (int r = 1; r <= int(c.cells.size()); ++r) {
            f.chart.setData(r, 1, c.cells[size_t(r - 1)].first);
            f.chart.setData(r, 2, c.cells[size_t(r - 1)].second);
        }
        ui::qt::flushRedraws();
        const auto curves = curvesOf(plot);
        // With nothing written there is still one curve for the pair of columns, holding no
        // points.
        ASSERT_EQ(curves.size(), 1u) << c.what;
        EXPECT_EQ(pointsOf(*curves[0]), c.drawn) << c.what;
        EXPECT_EQ(curves[0]->lineStyle(), QCPCurve::lsLine) << c.what;
    }
}

TEST_F(ChartXYView, EachPairOfColumnsIsOneNamedCurve) {
    XyChartForm &f = ui::form<XyChartForm>();
    f.chart.setRowCount(3);
    f.chart.setColumnCount(4);
    // Each value spells its own row and column: row 2, column 3 holds 23, so a swapped row or
    // column shows up in the expected points.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            f.chart.setData(r, c, 10 * r + c);
    // Both columns of the first pair get the label and columns 3 and 4 none, which gives one named
    // and one unnamed series.
    f.chart.setColumnLabel(1, "Fuel");
    f.chart.setColumnLabel(2, "Fuel");
    QCustomPlot &plot = plotOf(f, f.chart);
    auto curves = curvesOf(plot);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(plot.graphCount(), 0) << "no row curves beside the pairs";
    EXPECT_EQ(pointsOf(*curves[0]), (Points{{11, 12}, {21, 22}, {31, 32}}));
    EXPECT_EQ(pointsOf(*curves[1]), (Points{{13, 14}, {23, 24}, {33, 34}}));
    EXPECT_EQ(curves[0]->name(), "Fuel");
    EXPECT_TRUE(plot.legend->hasItemWithPlottable(curves[0]));
    EXPECT_FALSE(plot.legend->hasItemWithPlottable(curves[1])) << "a series without a name";

    // A change of one cell is drawn at the next tick, the curves replaced, not added to.
    f.chart.setData(2, 4, kEmpty);
    ui::qt::flushRedraws();
    curves = curvesOf(plot);
    ASSERT_EQ(curves.size(), 2u);
    // Row 2 still has its x of 23, but without a y the whole point goes, leaving rows 1 and 3.
    EXPECT_EQ(pointsOf(*curves[1]), (Points{{13, 14}, {33, 34}}));
}

TEST_F(ChartXYView, AxesTakeTheModelsRangesDivisionsAndTitles) {
    struct Case {
        double minimum, maximum;
        int divisions;
    };
    XyChartForm &f = ui::form<XyChartForm>();
    f.chart.title = "Temperature fuel correction";
    f.chart.axisX.title = "Temperature deg C";
    f.chart.axisY.title = "Fuel %";
    f.chart.setRowCount(2);
    f.chart.setColumnCount(2);
    f.chart.setData(1, 1, -50);
    f.chart.setData(1, 2, 200); // beyond the y range: the range stays the model's
    QCustomPlot &plot = plotOf(f, f.chart);
    for (const Case &c : {Case{-20, 50, 7}, Case{-20, 110, 6}, Case{0, 20, 10}, Case{0, 10, 5}}) {
        f.chart.axisX.autoScale = false;
        f.chart.axisX.minimum = -50;
        f.chart.axisX.maximum = 150;
        f.chart.axisX.divisions = 10;
        f.chart.axisY.autoScale = false;
        f.chart.axisY.minimum = c.minimum;
        f.chart.axisY.maximum = c.maximum;
        f.chart.axisY.divisions = c.divisions;
        // The axis fields are assigned directly, so the chart is told to refresh before the flush.
        f.chart.refresh();
        ui::qt::flushRedraws();
        plot.replot(); // works out the ticks
        const std::string what = std::to_string(c.maximum);
        EXPECT_EQ(plot.xAxis->range(), QCPRange(-50, 150)) << what;
        EXPECT_EQ(plot.yAxis->range(), QCPRange(c.minimum, c.maximum)) << what;
        const QVector<double> ticks = plot.yAxis->tickVector();
        // Divisions are the spaces between ticks, so there is one more tick than divisions: -20 to
        // 50 in 7 divisions is a step of 10 and 8 ticks.
        ASSERT_EQ(ticks.size(), c.divisions + 1) << what;
        EXPECT_DOUBLE_EQ(ticks.first(), c.minimum) << what;
        // The last tick may carry the rounding of its steps, hence a tolerance where the first one
        // is compared more tightly.
        EXPECT_NEAR(ticks.last(), c.maximum, 1e-9) << what;
        EXPECT_EQ(plot.xAxis->tickVector().size(), 11) << what;
    }
    EXPECT_EQ(plot.xAxis->label(), "Temperature deg C");
    EXPECT_EQ(plot.yAxis->label(), "Fuel %");
    EXPECT_EQ(titleOf(plot), "Temperature fuel correction");

    // An automatic scale takes in every point.
    f.chart.axisY.autoScale = true;
    f.chart.setData(2, 1, 100);
    // The points now reach from -30 to 200 in y, well outside the fixed range of 0 to 10 left by
    // the last case. The checks are one-sided, so the scale may round outwards.
    f.chart.setData(2, 2, -30);
    ui::qt::flushRedraws();
    EXPECT_LE(plot.yAxis->range().lower, -30);
    EXPECT_GE(plot.yAxis->range().upper, 200);
}

// The tuning-settings window's correction charts, drawn from its settings.
class CorrectionChartsDrawn : public testing_support::SettingsFixture {
protected:
    CorrectionChartsDrawn() { views = testing_support::installQtViews(); }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(CorrectionChartsDrawn, EveryCurveHoldsItsSeriesPoints) {
    // The charts read the settings' texts.
    auto &w = window();
    const std::map<int, QString> texts{{30, "95"},    {36, "30"},   {37, "80.0"}, {38, "30.0"},
                                       {89, "40.0"},  {90, "20.0"}, {171, "-10"}, {172, "60"},
                                       {173, "40.0"}, {212, "50"},  {219, "1.0"}, {220, "0"},
                                       {221, "10.0"}, {222, "40"},  {223, "5.0"}};
    for (const auto &[b, t] : texts)
        w.tabs().scroll_text.byIndex(b).setText(t);
    w.tabs().Update_Temp_Chart();
    w.tabs().Update_Battery_Chart();
    w.tabs().Update_Startup_Chart();
    w.show();
    ui::qt::flushRedraws();
    struct Case {
        // A reference, not a copy, so that the address can later tell which chart a case is about.
        ui::Chart &chart;
        std::vector<size_t> points; // per series
        int named;
        int tab;
    };
    for (const Case &c :
         {Case{w.tabs().Coolant_Chart, {4, 3, 4, 4, 3}, 5, 6}, Case{w.tabs().Battery_chart, {4}, 0, 7},
          Case{w.tabs().Start_fuel_chart, {3, 3}, 2, 7}}) {
        const std::string who = c.chart.name().toStdString();
        auto *plot = qobject_cast<QCustomPlot *>(views->windowOf(w)->widgetOf(c.chart));
        ASSERT_NE(plot, nullptr) << who;
        const auto curves = curvesOf(*plot);
        ASSERT_EQ(curves.size(), c.points.size()) << who;
        for (size_t s = 0; s < curves.size(); ++s) {
            // Equal points alone would also pass if model and view were both empty; the fixed
            // count on the next check rules that out.
            EXPECT_EQ(pointsOf(*curves[s]), modelPoints(c.chart, int(s) + 1)) << who << " series " << s + 1;
            EXPECT_EQ(curves[s]->data()->size(), int(c.points[s])) << who << " series " << s + 1;
        }
        EXPECT_EQ(std::count_if(curves.begin(), curves.end(),
                                [&](QCPCurve *curve) { return plot->legend->hasItemWithPlottable(curve); }),
                  c.named)
            << who;
        // The battery chart has no named series, so its legend is expected to be hidden.
        EXPECT_EQ(plot->legend->visible(), c.named > 0) << who;
        EXPECT_LE(plot->legend->columnCount(), 2) << who << ": legend wider than the chart";
        // The chart's own tab is brought to the front and the plot drawn again before its width is
        // measured, so that the measure is of a chart laid out on a visible page.
        w.tabs().KV_Settings_SSTab.setTab(c.tab);
        ui::qt::flushRedraws();
        plot->replot();
        EXPECT_GT(plot->axisRect()->outerRect().width(), plot->width() * 3 / 4) << who << ": axes squeezed";
        EXPECT_EQ(plot->yAxis->range(), QCPRange(c.chart.axisY.minimum, c.chart.axisY.maximum)) << who;
        EXPECT_EQ(titleOf(*plot), c.chart.title) << who;
        // The start-up fuel runs on to its 15-second point past its empty third row.
        if (&c.chart == &w.tabs().Start_fuel_chart) {
            EXPECT_EQ(pointsOf(*curves[0]), (Points{{0, 80}, {30, 0}, {15, 0}}));
        }
    }
}

} // namespace
