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

namespace {

// The run of points drawn with the painter's own polyline: what the thin curves looked
// like before level and upright stretches were drawn as one line.
QImage paintedAsIs(const std::vector<QPoint> &points, bool viaHairlines, QColor colour) {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QCPPainter painter(&image);
    painter.setPen(QPen(colour, 1));
    if (viaHairlines) {
        QVector<QPointF> line;
        for (QPoint p : points)
            line << QPointF(p);
        EXPECT_TRUE(ui::qt::drawHairlines(painter, line));
    } else {
        QPen cosmetic(colour, 0);
        painter.setPen(cosmetic);
        painter.drawPolyline(points.data(), int(points.size()));
    }
    return image;
}

TEST(Hairline, LevelAndUprightStretchesPaintTheirEveryPoint) {
    struct Run {
        const char *name;
        std::vector<QPoint> points;
    };
    const Run runs[] = {
        {"level", {{2, 5}, {5, 5}, {9, 5}, {30, 5}, {31, 6}}},
        {"level leftwards", {{40, 8}, {30, 8}, {12, 8}, {3, 8}}},
        {"level and back", {{2, 9}, {20, 9}, {10, 9}, {25, 9}}},
        {"upright", {{7, 2}, {7, 6}, {7, 20}, {8, 30}, {8, 35}, {8, 38}}},
        {"upright and back", {{7, 2}, {7, 30}, {7, 10}, {7, 36}}},
        {"steps", {{1, 1}, {4, 1}, {4, 9}, {9, 9}, {9, 3}, {9, 1}, {50, 1}}},
    };
    for (const Run &r : runs)
        for (QColor colour : {QColor(Qt::darkBlue), QColor(0, 0, 255, 120)})
            EXPECT_TRUE(paintedAsIs(r.points, true, colour) == paintedAsIs(r.points, false, colour))
                << r.name << (colour.alpha() < 255 ? ", see-through" : "");
}

} // namespace
