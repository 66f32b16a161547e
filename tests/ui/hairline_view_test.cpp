// Thin curves drawn straight from their points: the same pixels as the graph's own way
// through its line data, for gaps, a reversed value axis and points beyond the plot.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "ui/qt/Hairline.h"

namespace {

// The graph's own way: its line data, then the polylines of the hairline graph.
class ThroughLineData : public ui::qt::HairlineGraph {
public:
    using HairlineGraph::HairlineGraph;

protected:
    void draw(QCPPainter *painter) override { QCPGraph::draw(painter); }
};

struct Case {
    const char *name;
    int points;
    bool gaps;
    bool reversed;
    double low, high;
};

template <class Graph> QImage drawn(const Case &c) {
    QCustomPlot plot;
    plot.resize(420, 300);
    // Never shown: the plot takes its size from the viewport.
    plot.setViewport(plot.rect());
    plot.setNotAntialiasedElements(QCP::aeAll);
    auto *g = new Graph(plot.xAxis, plot.yAxis);
    g->setPen(QPen(Qt::darkBlue, 1));
    for (int i = 0; i < c.points; ++i) {
        const bool gap = c.gaps && (i / 7) % 5 == 3;
        g->addData(i * 0.37,
                   gap ? std::numeric_limits<double>::quiet_NaN() : 40 * std::sin(i * 0.21) + (i % 9) * 3);
    }
    plot.xAxis->setRange(2, c.points * 0.37 - 3);
    plot.yAxis->setRange(c.low, c.high);
    plot.yAxis->setRangeReversed(c.reversed);
    plot.replot();
    return plot.grab().toImage();
}

TEST(Hairline, ACurveDrawnFromItsPointsPaintsWhatItsLineDataPaints) {
    const Case cases[] = {
        {"plain", 600, false, false, -50, 80},  {"gaps", 600, true, false, -50, 80},
        {"reversed", 500, true, true, -50, 80}, {"beyond the plot", 700, false, false, -10, 10},
        {"sparse", 40, true, false, -60, 60},
    };
    for (const Case &c : cases) {
        const QImage direct = drawn<ui::qt::HairlineGraph>(c);
        const QImage through = drawn<ThroughLineData>(c);
        ASSERT_GT(direct.size().width(), 400);
        int ink = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                ink += direct.pixel(x, y) == QColor(Qt::darkBlue).rgb();
        EXPECT_GT(ink, 100) << c.name << ": the curve is drawn";
        EXPECT_TRUE(direct == through) << c.name;
    }
}

} // namespace
