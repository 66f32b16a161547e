// Line charts drawn through the Qt view: series on the second value axis, long series
// drawn per pixel column with their peaks, and row labels on the division ticks only.
#include <QCoreApplication>
#include <cmath>

#include "support/ChartForm.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/QtViewHost.h"

namespace {

using testing_support::ChartForm;

// Two series over `rows` rows: a flat line with one spike, and a ramp; the second
// may go on the second axis, and rows may carry labels.
class Series : public ui::ChartSource {
public:
    int rowCount() const override { return rows; }
    int seriesCount() const override { return count; }
    // Rows and series count from 1. Series 2 returns its row number, so its value at row 7 is 7,
    // which lets a test tell from a point's value which row it came from. Series 1 is 5 except at
    // the spike and the dip.
    double value(int row, int series) const override {
        if (series == 2) return row;
        return row == spikeRow ? 1000.0 : row == dipRow ? -1000.0 : 5.0;
    }
    QString seriesLabel(int series) const override {
        if (unnamed) return {};
        return series == 1 ? "flat" : "ramp";
    }
    QString rowLabel(int row) const override { return labelled ? "t" + QString::number(row) : QString(); }
    bool onSecondAxis(int series) const override { return series == 2 && rampOnRight; }
    // Row 0 does not exist, so a spikeRow or dipRow left at 0 matches no row and the flat line
    // stays flat. A test that changes these fields later has to call refresh or rowsAppended
    // itself, since the source tells the chart nothing.
    int count = 2, rows = 0, spikeRow = 0, dipRow = 0;
    bool labelled = false, rampOnRight = false, unnamed = false;
};

class Chart2DView : public testing_support::QtViewsFixture {
protected:
    // Shows the form and flushes the pending redraw first, because the plot widget is looked up in
    // the form's window and must already hold the chart's data. Set the source and the axes before
    // calling this. The reference stays in use across later refreshes in the same test.
    QCustomPlot &plot() {
        f.show();
        ui::qt::flushRedraws();
        auto *p = qobject_cast<QCustomPlot *>(views->windowOf(f)->widgetOf(f.chart));
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // The chart keeps a pointer to the series, which is a member of this fixture. Members are
    // destroyed after this body has run, so the source is taken away while it still exists.
    ~Chart2DView() override { f.chart.setSource(nullptr); }
    ChartForm &f = ui::form<ChartForm>();
    Series series;
};

TEST_F(Chart2DView, ASeriesOnTheSecondAxisTakesThatAxisScale) {
    series.rows = 10;
    series.rampOnRight = true;
    // With automatic scaling off the axis must show exactly -20 to 40, though the ramp's values
    // only run from 1 to 10.
    f.chart.axisY2.autoScale = false;
    f.chart.axisY2.minimum = -20;
    f.chart.axisY2.maximum = 40;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    ASSERT_EQ(p.graphCount(), 2);
    EXPECT_EQ(p.graph(0)->valueAxis(), p.yAxis);
    EXPECT_EQ(p.graph(1)->valueAxis(), p.yAxis2);
    EXPECT_TRUE(p.yAxis2->visible());
    EXPECT_EQ(p.yAxis2->range().lower, -20);
    EXPECT_EQ(p.yAxis2->range().upper, 40);

    series.rampOnRight = false;
    // The source has changed without the chart knowing, so refresh asks for the redraw and the
    // flush carries it out before the checks.
    f.chart.refresh();
    ui::qt::flushRedraws();
    EXPECT_EQ(p.graph(1)->valueAxis(), p.yAxis);
    EXPECT_FALSE(p.yAxis2->visible()) << "no series there: no second axis";
}

TEST_F(Chart2DView, ARedrawWithFewerOrMoreSeriesLeavesNoCurveOrLegendEntryBehind) {
    series.rows = 10;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    ASSERT_EQ(p.graphCount(), 2);

    // The remaining series is the first one, so the curve and the legend entry of the ramp are the
    // ones that have to go.
    series.count = 1;
    f.chart.refresh();
    ui::qt::flushRedraws();
    ASSERT_EQ(p.graphCount(), 1);
    EXPECT_EQ(p.legend->itemCount(), 1);
    EXPECT_EQ(p.graph(0)->name(), "flat");

    series.count = 2;
    // The row count falls from 10 to 5 together with the return of the second series, so rows left
    // over in a reused curve would show up in the size.
    series.rows = 5;
    f.chart.refresh();
    ui::qt::flushRedraws();
    ASSERT_EQ(p.graphCount(), 2);
    EXPECT_EQ(p.legend->itemCount(), 2);
    EXPECT_EQ(p.graph(1)->name(), "ramp");
    EXPECT_EQ(p.graph(0)->data()->size(), 5) << "a kept curve holds only the new rows";
}

TEST_F(Chart2DView, ALegendShowsOnlyWhileASeriesHasAName) {
    series.rows = 10;
    // Every series label is now an empty string, which is what counts as having no name here.
    series.unnamed = true;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    EXPECT_FALSE(p.legend->visible()) << "an empty legend box would cover the plot";

    series.unnamed = false;
    f.chart.refresh();
    ui::qt::flushRedraws();
    EXPECT_TRUE(p.legend->visible());

    // A 3-D chart drawn flat: one named curve per load row would cover the plot.
    f.chart.kind = ui::Chart::Kind::Surface3D;
    f.chart.refresh();
    ui::qt::flushRedraws();
    EXPECT_FALSE(p.legend->visible());
}

TEST_F(Chart2DView, ALongSeriesIsDrawnPerPixelColumnWithItsPeaks) {
    series.rows = 6500;
    series.spikeRow = 3001;
    // The dip lies far from the spike, in another pixel column, so each extreme has to survive in
    // its own column.
    series.dipRow = 17;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    const QSharedPointer<QCPGraphDataContainer> flat = p.graph(0)->data();
    // The widget's width is at least that of the plot area inside it, so it serves as an upper
    // bound for the number of columns.
    EXPECT_LE(flat->size(), 2 * p.width()) << "at most two points per pixel column";
    // Keeps the test meaningful on a very wide plot, where the bound above could exceed 6500 and
    // hold even with every row drawn.
    EXPECT_LT(flat->size(), 6500);
    double high = 0, low = 0, highKey = 0;
    for (const QCPGraphData &d : *flat) {
        // The strict comparison keeps the key of the first point that reaches the peak.
        if (d.value > high) high = d.value, highKey = d.key;
        low = std::min(low, d.value);
    }
    EXPECT_EQ(high, 1000) << "the spike survives";
    EXPECT_EQ(highKey, 3001) << "at its own row";
    EXPECT_EQ(low, -1000);
    // The container is sorted by key, so the element before the end is the last point. The ramp is
    // highest in its last row, which makes row 6500 the peak of the last column.
    EXPECT_EQ((p.graph(1)->data()->end() - 1)->key, 6500) << "the last row is drawn";

    // With 40 rows there are fewer cells than the two points per column allowed, so nothing needs
    // to be reduced.
    series.rows = 40;
    f.chart.refresh();
    ui::qt::flushRedraws();
    EXPECT_EQ(p.graph(0)->data()->size(), 40) << "a short series keeps every row";
}

TEST_F(Chart2DView, RowLabelsSitOnTheDivisionTicksOnly) {
    series.rows = 20;
    series.labelled = true;
    f.chart.axisX.rowsPerLabel = 4;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    // The cast gives null unless the axis uses a text ticker, so the check below also proves that
    // the row labels replaced the numeric ones.
    auto ticker = p.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    ASSERT_FALSE(ticker.isNull());
    // Labels start at row 1 and step by rowsPerLabel: 1, 1+4=5 and so on to 17. The next would be
    // 21, past the 20 rows.
    EXPECT_EQ(ticker->ticks().keys(), (QList<double>{1, 5, 9, 13, 17}));
    EXPECT_EQ(ticker->ticks().value(9), "t9");

    // Rows added live get their labels on the same ticks.
    series.rows = 22;
    f.chart.rowsAppended();
    ui::qt::flushRedraws();
    // Row 21 now exists and is the next step after 17, while row 22 gets no label. The ticker is
    // the one fetched before the rows were added, so it has to be updated in place.
    EXPECT_EQ(ticker->ticks().keys(), (QList<double>{1, 5, 9, 13, 17, 21}));

    f.chart.axisX.rowsPerLabel = 0;
    f.chart.refresh();
    ui::qt::flushRedraws();
    // Fetched again, so that the check does not depend on refresh keeping the same ticker object.
    ticker = p.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    EXPECT_EQ(ticker->ticks().size(), 22) << "0: every row";
}

TEST_F(Chart2DView, ADoubleClickOnALineActivatesItsSeriesAndAwayFromTheLinesTheChart) {
    series.rows = 10;
    // A fixed scale of 0 to 100 keeps both lines near the bottom, with values up to 10, so that a
    // click at 90 is far from either.
    f.chart.axisY.autoScale = false;
    f.chart.axisY.minimum = 0;
    f.chart.axisY.maximum = 100;
    f.chart.setSource(&series);
    std::vector<int> activated;
    int chartActivations = 0;
    f.chart.onSeriesActivated = [&](int s) { activated.push_back(s); };
    f.chart.onChartActivated = [&] { ++chartActivations; };
    QCustomPlot &p = plot();
    // Turning coordinates into pixels needs the axis rectangle and ranges of a finished layout,
    // which a replot brings up to date.
    p.replot();
    const auto doubleClick = [&](double key, double value) {
        const QPointF at(p.xAxis->coordToPixel(key), p.yAxis->coordToPixel(value));
        QMouseEvent e(QEvent::MouseButtonDblClick, at, p.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the counters can be checked right
        // after the call.
        QCoreApplication::sendEvent(&p, &e);
    };
    // At row 8 the flat line is at 5 and the ramp at 8, so the click is exactly on series 1 and a
    // little below series 2.
    doubleClick(8, 5);
    EXPECT_EQ(activated, std::vector<int>{1}) << "on the flat line";
    EXPECT_EQ(chartActivations, 0);
    doubleClick(2, 90);
    EXPECT_EQ(activated, std::vector<int>{1}) << "far from both lines";
    EXPECT_EQ(chartActivations, 1);
    // The handlers capture local variables by reference and the form is not owned by this test, so
    // they must be removed before those variables go.
    f.chart.onSeriesActivated = nullptr;
    f.chart.onChartActivated = nullptr;
}

TEST_F(Chart2DView, AClickOnALineSelectsItsPointOnlyWhileSelectionIsOn) {
    series.rows = 10;
    f.chart.axisY.autoScale = false;
    f.chart.axisY.minimum = 0;
    f.chart.axisY.maximum = 100;
    f.chart.setSource(&series);
    std::vector<std::pair<int, int>> selected;
    int chartClicks = 0;
    f.chart.onPointSelected = [&](int s, int p, int) { selected.emplace_back(s, p); };
    f.chart.onChartClicked = [&] { ++chartClicks; };
    QCustomPlot &p = plot();
    p.replot();
    // Sends a press without a release, so the selection has to happen on the press itself.
    const auto click = [&](double key, double value) {
        const QPointF at(p.xAxis->coordToPixel(key), p.yAxis->coordToPixel(value));
        QMouseEvent press(QEvent::MouseButtonPress, at, p.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&p, &press);
    };
    // Both clicks are made with selection off, one on a line and one away from the lines, to show
    // that neither the point nor the chart is reported.
    f.chart.setPointSelection(false);
    click(8, 5);
    click(2, 90);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(chartClicks, 0) << "nothing is selected, not even the chart";
    f.chart.setPointSelection(true);
    click(8, 5);
    // The pair is the series and then the row. The list holds one entry, so the clicks made while
    // selection was off are not delivered late either.
    EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{1, 8}}));
    f.chart.onPointSelected = nullptr;
    f.chart.onChartClicked = nullptr;
}

TEST_F(Chart2DView, APlotAreaOfNewSizeIsThePlotChangedNotice) {
    series.rows = 10;
    f.chart.setSource(&series);
    int notices = 0;
    f.chart.onPlotChanged = [&] { ++notices; };
    QCustomPlot &p = plot();
    p.replot();
    // How many notices the first drawing gives is not fixed here; only the change from this count
    // matters.
    const int first = notices;
    p.replot();
    EXPECT_EQ(notices, first) << "the same plot area again";
    f.chart.move(150, 150, 6000, 5000);
    ui::qt::flushRedraws();
    p.replot();
    EXPECT_EQ(notices, first + 1);
    // The right side of a QRect is its last pixel, not the edge after it: with a last pixel of 299
    // the edge is at 300. The plot area is given in twips, hence the factor.
    EXPECT_DOUBLE_EQ(f.chart.plotArea().right,
                     (p.axisRect()->rect().right() + 1) * double(platform::kTwipsPerPixel));
    f.chart.onPlotChanged = nullptr;
}

// The marked point: a line across the plot at its row and a ring on its series' line
// (against that series' axis). Moving it draws only its own layer: the curves, the row
// axis and the chart's revision stay as they were.
TEST_F(Chart2DView, TheMarkedPointIsALineAtItsRowAndARingOnItsSeries) {
    series.rows = 10;
    series.rampOnRight = true;
    f.chart.rowsFillPlot = true;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    // Lets the queued first drawing happen now, so that it is not counted among the replots
    // further down.
    QCoreApplication::processEvents();
    QCPLayer *layer = p.layer(QStringLiteral("point mark"));
    ASSERT_NE(layer, nullptr);
    QCPItemStraightLine *line = nullptr;
    QCPItemTracer *ring = nullptr;
    // The two pointers live outside the lambda and keep their value when nothing is found, so a
    // pointer that is set shows that the item has existed.
    const auto findItems = [&] {
        for (QCPLayerable *child : layer->children()) {
            if (auto *l = qobject_cast<QCPItemStraightLine *>(child)) line = l;
            if (auto *t = qobject_cast<QCPItemTracer *>(child)) ring = t;
        }
    };
    findItems();
    EXPECT_FALSE(line || ring) << "a chart that marks no point has no items for it";
    // The first mark makes its items, which draws the plot once.
    f.chart.setPointMark({1, 1});
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();

    int replots = 0;
    // QCustomPlot emits beforeReplot for a replot of the whole plot but not when a single buffered
    // layer is redrawn, so this counts exactly what moving the mark must avoid.
    QObject::connect(&p, &QCustomPlot::beforeReplot, &p, [&] { ++replots; });
    const QCPRange rows = p.xAxis->range();
    const unsigned revision = f.chart.revision();
    // Each mark is a row and then a series. Mark {7, 2} is on the ramp, so the ring belongs at
    // value 7 on the second axis, while {4, 1} is on the flat line at 5 on the first. The axis and
    // value are checked only where a ring is expected.
    const struct {
        ui::ChartPointMark mark;
        bool line, ring;
        QCPAxis *axis;
        double value;
    } cases[] = {
        {{4, 1}, true, true, p.yAxis, 5},    {{7, 2}, true, true, p.yAxis2, 7},
        {{3, 5}, true, false, nullptr, 0},   // a series not drawn: the row alone
        {{12, 1}, false, false, nullptr, 0}, // past the rows
        {{}, false, false, nullptr, 0},
    };
    for (const auto &c : cases) {
        // Puts the row and series into one number for the failure message: row 7, series 2 gives
        // 72.
        SCOPED_TRACE(c.mark.row * 10 + c.mark.series);
        f.chart.setPointMark(c.mark);
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        findItems();
        // Once made, the items stay and are only hidden, so both must be there even in the cases
        // that show neither.
        ASSERT_TRUE(line && ring);
        EXPECT_EQ(line->visible(), c.line);
        EXPECT_EQ(ring->visible(), c.ring);
        if (c.line) {
            // Two points with the same key make the straight line vertical at the marked row.
            EXPECT_EQ(line->point1->key(), c.mark.row);
            EXPECT_EQ(line->point2->key(), c.mark.row);
        }
        if (c.ring) {
            EXPECT_EQ(ring->position->key(), c.mark.row);
            EXPECT_EQ(ring->position->value(), c.value);
            EXPECT_EQ(ring->position->valueAxis(), c.axis);
            EXPECT_EQ(ring->pen().color(), f.chart.shownSeriesColor(c.mark.series));
        }
        EXPECT_EQ(replots, 0) << "the curves are not drawn again";
        EXPECT_EQ(p.xAxis->range(), rows);
        EXPECT_EQ(f.chart.revision(), revision);
    }

    // A mark set while the chart is drawn anew shows with it.
    f.chart.setRepaint(false);
    f.chart.setPointMark({5, 1});
    // The mark was set while repainting was off; turning it on again must bring it along with the
    // chart's own redraw.
    f.chart.setRepaint(true);
    ui::qt::flushRedraws();
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(line->point1->key(), 5);
    f.chart.setPointMark({});
}

// A whole redraw waits for the next pass of the event loop; a replot before it (a
// resize draws at once) has drawn the same, and a change after that is drawn again.
TEST_F(Chart2DView, AQueuedRedrawDrawnMeanwhileIsNotDrawnAgain) {
    series.rows = 10;
    f.chart.setSource(&series);
    QCustomPlot &p = plot();
    // Uses up the redraw queued by showing the form, so the count starts with nothing pending.
    QCoreApplication::processEvents();
    int replots = 0;
    QObject::connect(&p, &QCustomPlot::beforeReplot, &p, [&] { ++replots; });

    f.chart.refresh();
    ui::qt::flushRedraws();
    EXPECT_EQ(replots, 0) << "queued, not drawn at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(replots, 1);

    f.chart.refresh();
    ui::qt::flushRedraws();
    p.replot();
    QCoreApplication::processEvents();
    // One replot from the first part plus the direct one here. The redraw still queued adds none,
    // because nothing has changed since the direct replot.
    EXPECT_EQ(replots, 2) << "the replot in between drew it";

    f.chart.refresh();
    ui::qt::flushRedraws();
    p.replot();
    // Changes the data after the direct replot, so what that replot drew is out of date and the
    // queued redraw is needed again.
    series.rows = 20;
    f.chart.refresh();
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    // The direct replot is the third and the queued one after the change is the fourth; skipping
    // the latter would leave 10 rows on screen.
    EXPECT_EQ(replots, 4) << "a change after the replot in between";
    EXPECT_EQ(p.graph(0)->data()->size(), 20);
}

} // namespace
