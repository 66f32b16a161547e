// A line chart's row marks drawn through the Qt view: a dashed line between a mark's row
// and the row before it with the mark's text, replaced whole when the marks change.
#include "support/ChartForm.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/QtViewHost.h"

namespace {

class MarkedChartForm : public testing_support::ChartForm {
public:
    MarkedChartForm() : ChartForm("MarkedChartForm") {}
};

class Ramp : public ui::ChartSource {
public:
    int rowCount() const override { return rows; }
    int seriesCount() const override { return 1; }
    double value(int row, int) const override { return row; }
    QString seriesLabel(int) const override { return "ramp"; }
    int rows = 40;
};

class ChartRowMarksView : public testing_support::QtViewsFixture {
protected:
    QCustomPlot &plot() {
        f.show();
        ui::qt::flushRedraws();
        auto *p = qobject_cast<QCustomPlot *>(views->windowOf(f)->widgetOf(f.chart));
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // What the plot shows of its marks: each line's place and the text beside it.
    std::vector<std::pair<double, QString>> drawn(QCustomPlot &p) {
        std::vector<std::pair<double, QString>> out;
        for (int i = 0; i < p.itemCount(); ++i)
            if (auto *text = qobject_cast<QCPItemText *>(p.item(i)))
                out.emplace_back(text->position->coords().x(), text->text());
        for (int i = 0; i < p.itemCount(); ++i)
            if (auto *line = qobject_cast<QCPItemStraightLine *>(p.item(i))) {
                EXPECT_EQ(line->point1->coords().x(), line->point2->coords().x()) << "upright";
                EXPECT_EQ(line->pen().style(), Qt::DashLine);
            }
        return out;
    }
    ~ChartRowMarksView() override { f.chart.setSource(nullptr); }
    MarkedChartForm &f = ui::form<MarkedChartForm>();
    Ramp ramp;
};

TEST_F(ChartRowMarksView, MarksAreDrawnBetweenTheirRowsAndReplacedWhole) {
    f.chart.setSource(&ramp);
    f.chart.setRowMarks({{10, "5.20 s gap (log time 0.05 s)"}, {30, "0.05 s gap"}});
    QCustomPlot &p = plot();
    using Drawn = std::vector<std::pair<double, QString>>;
    EXPECT_EQ(drawn(p), (Drawn{{9.5, "5.20 s gap (log time 0.05 s)"}, {29.5, "0.05 s gap"}}));
    EXPECT_EQ(p.itemCount(), 4);

    f.chart.setRowMarks({{20, "1.00 s gap (log time 0.05 s)"}});
    ui::qt::flushRedraws();
    EXPECT_EQ(drawn(p), (Drawn{{19.5, "1.00 s gap (log time 0.05 s)"}}));
    EXPECT_EQ(p.itemCount(), 2) << "no mark of before left behind";

    f.chart.setRowMarks({});
    ui::qt::flushRedraws();
    EXPECT_EQ(p.itemCount(), 0);
}

} // namespace
