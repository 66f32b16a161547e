// A line chart's row marks drawn through the Qt view: a dashed line between a mark's row
// and the row before it, replaced whole when the marks change, and labels that stay clear
// of each other, the legend and the plot's edges however close the marks lie, each mark
// named by one label.
#include <QSet>
#include <cmath>

#include "support/ChartForm.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/qt/ChartRowMarks.h"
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

struct DrawnLabel {
    QString text;
    QRectF rect;
};

class ChartRowMarksView : public testing_support::QtViewsFixture {
protected:
    QCustomPlot &plot() {
        f.show();
        ui::qt::flushRedraws();
        auto *p = qobject_cast<QCustomPlot *>(views->windowOf(f)->widgetOf(f.chart));
        EXPECT_NE(p, nullptr);
        // The queued whole redraw lays the plot out and places the labels.
        p->replot();
        return *p;
    }
    // Each line's place along the rows.
    std::vector<double> lines(QCustomPlot &p) {
        std::vector<double> out;
        for (QObject *child : p.children())
            if (auto *drawn = dynamic_cast<ui::qt::RowMarkLines *>(child)) out = drawn->places();
        return out;
    }
    // The labels as drawn: their text and the box the view draws them in.
    std::vector<DrawnLabel> labels(QCustomPlot &p) {
        std::vector<DrawnLabel> out;
        for (int i = 0; i < p.itemCount(); ++i)
            if (auto *text = qobject_cast<QCPItemText *>(p.item(i)))
                out.push_back({text->text(),
                               QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())});
        return out;
    }
    ~ChartRowMarksView() override { f.chart.setSource(nullptr); }
    MarkedChartForm &f = ui::form<MarkedChartForm>();
    Ramp ramp;
};

TEST_F(ChartRowMarksView, MarksAreDrawnBetweenTheirRowsAndReplacedWhole) {
    f.chart.setSource(&ramp);
    f.chart.setRowMarks({{10, "5.20 s gap at 10:00:01"}, {30, "0.15 s gap at 10:00:09"}});
    QCustomPlot &p = plot();
    EXPECT_EQ(lines(p), (std::vector<double>{9.5, 29.5}));
    std::vector<DrawnLabel> shown = labels(p);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "5.20 s gap at 10:00:01");
    EXPECT_EQ(shown[1].text, "0.15 s gap at 10:00:09");
    EXPECT_NEAR(shown[0].rect.left(), p.xAxis->coordToPixel(9.5), 3) << "beside its line";
    // Drawn as dashes of the marks' red down the plot, below the labels: some pixels of the
    // line's column are red, some not.
    const QImage image = p.toPixmap().toImage();
    const QRect area = p.axisRect()->rect();
    for (double place : {9.5, 29.5}) {
        const int x = int(std::lround(p.xAxis->coordToPixel(place)));
        int red = 0, other = 0;
        for (int y = area.top() + area.height() / 2; y < area.bottom(); ++y) {
            bool marked = false;
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(x + dx, y);
                marked = marked || (c.red() - c.green() > 60 && c.green() == c.blue());
            }
            (marked ? red : other)++;
        }
        EXPECT_GT(red, 0) << place;
        EXPECT_GT(other, 0) << place << " dashed";
    }

    // A replot of the same view keeps the labels placed for it.
    const QCPAbstractItem *first = p.item(0);
    p.replot();
    EXPECT_EQ(p.item(0), first);

    f.chart.setRowMarks({{20, "1.00 s gap at 10:00:05"}});
    ui::qt::flushRedraws();
    p.replot();
    EXPECT_EQ(lines(p), std::vector<double>{19.5});
    EXPECT_EQ(p.itemCount(), 1) << "no label of before left behind";

    f.chart.setRowMarks({});
    ui::qt::flushRedraws();
    p.replot();
    EXPECT_EQ(p.itemCount(), 0);
    EXPECT_TRUE(lines(p).empty());
}

TEST_F(ChartRowMarksView, LabelsOverlapNoLabelTheLegendOrTheEdgeAndNameEveryMark) {
    const struct {
        const char *name;
        std::vector<int> rows;
    } cases[] = {
        {"two gaps a row apart", {20, 21}},
        {"three gaps within four rows", {12, 14, 16}},
        {"ten gaps within a few rows", {20, 20, 21, 22, 22, 23, 24, 25, 25, 26}},
        {"ten gaps under the legend", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
        {"one gap at the right edge", {40}},
        {"one at the left edge", {1}},
        {"forty gaps, more than the plot's height holds apart", {}},
    };
    f.chart.setSource(&ramp);
    // A shared label names two marks' texts joined by "+", more by their count.
    f.chart.rowMarksText = [this](int first, int last) {
        if (last - first > 1) return QString::number(last - first + 1) + " gaps";
        QStringList texts;
        for (int i = first; i <= last; ++i)
            texts << f.chart.rowMarks()[size_t(i)].text;
        return texts.join('+');
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> rows = c.rows;
        if (rows.empty())
            for (int r = 1; r <= 40; ++r)
                rows.push_back(r);
        std::vector<ui::ChartRowMark> marks;
        QSet<QString> texts;
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString text = QString::number(1.05 + double(i), 'f', 2) +
                                 " s gap at 10:00:" + QString::number(10 + i).rightJustified(2, '0');
            marks.push_back({rows[i], text});
            texts.insert(text);
        }
        f.chart.setRowMarks(marks);
        QCustomPlot &p = plot();
        const QRectF plotArea = QRectF(p.axisRect()->rect()).adjusted(0, 0, 1, 1);
        ASSERT_TRUE(p.legend->visible());
        const QRectF legend = p.legend->outerRect();
        const std::vector<DrawnLabel> shown = labels(p);
        ASSERT_FALSE(shown.empty());
        QSet<QString> named;
        size_t counted = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            const DrawnLabel &l = shown[i];
            SCOPED_TRACE(l.text.toStdString());
            EXPECT_TRUE(plotArea.contains(l.rect)) << "inside the plot's edges";
            EXPECT_FALSE(l.rect.intersects(legend)) << "clear of the legend";
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(l.rect.intersects(shown[j].rect)) << "clear of " << shown[j].text.toStdString();
            if (l.text.endsWith(" gaps")) {
                counted += l.text.section(' ', 0, 0).toUInt();
                continue;
            }
            for (const QString &t : l.text.split('+')) {
                EXPECT_TRUE(texts.contains(t));
                EXPECT_FALSE(named.contains(t)) << "named once";
                named.insert(t);
                ++counted;
            }
        }
        EXPECT_EQ(counted, rows.size()) << "every mark is named";
        if (rows.size() <= 3) {
            EXPECT_EQ(shown.size(), rows.size()) << "few marks are each labelled alone";
        }
    }
}

} // namespace
