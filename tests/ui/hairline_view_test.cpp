// Thin curves drawn straight from their points: the same pixels as the graph's own way
// through its line data, for gaps, a reversed value axis and points beyond the plot,
// with the painter or written into the plot's canvas; the canvas keeps the curves' order;
// smoothed curves as the graph draws them.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "support/PixelsNear.h"
#include "ui/qt/Hairline.h"

namespace {

// The graph's own way: its line data, then the polylines of the hairline graph.
class ThroughLineData : public ui::qt::HairlineGraph {
public:
    using HairlineGraph::HairlineGraph;

protected:
    void draw(QCPPainter *painter) override { QCPGraph::draw(painter); }
};

struct HairlineCase {
    const char *name;
    int points;
    bool gaps;
    bool reversed;
    double low, high;
};

// A plot whose thin curves go to a canvas on a layer above theirs, as the charts' do.
ui::qt::HairlineCanvas *addCanvas(QCustomPlot &plot) {
    plot.addLayer(QStringLiteral("hairlines"), plot.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    return new ui::qt::HairlineCanvas(plot, *plot.layer(QStringLiteral("hairlines")));
}

void setUp(QCustomPlot &plot) {
    plot.resize(420, 300);
    // Never shown: the plot takes its size from the viewport.
    plot.setViewport(plot.rect());
    plot.setNotAntialiasedElements(QCP::aeAll);
}

template <class Graph> QImage drawn(const HairlineCase &c, bool canvas) {
    QCustomPlot plot;
    setUp(plot);
    auto *g = new Graph(plot.xAxis, plot.yAxis);
    if (canvas) g->setCanvas(addCanvas(plot));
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
    const HairlineCase cases[] = {
        {"plain", 600, false, false, -50, 80},  {"gaps", 600, true, false, -50, 80},
        {"reversed", 500, true, true, -50, 80}, {"beyond the plot", 700, false, false, -10, 10},
        {"sparse", 40, true, false, -60, 60},
    };
    for (const HairlineCase &c : cases) {
        for (bool canvas : {false, true}) {
            const std::string what = std::string(c.name) + (canvas ? ", canvas" : "");
            const QImage direct = drawn<ui::qt::HairlineGraph>(c, canvas);
            const QImage through = drawn<ThroughLineData>(c, canvas);
            ASSERT_GT(direct.size().width(), 400);
            int ink = 0;
            for (int y = 0; y < direct.height(); ++y)
                for (int x = 0; x < direct.width(); ++x)
                    ink += direct.pixel(x, y) == QColor(Qt::darkBlue).rgb();
            EXPECT_GT(ink, 100) << what << ": the curve is drawn";
            EXPECT_TRUE(direct == through) << what;
        }
        // The canvas walks lines its own way: a pixel off where it rounds otherwise (at
        // the plot's edges the painter's pixel may be in where the canvas' is out).
        QCustomPlot plot;
        setUp(plot);
        plot.replot();
        const QRect inner = plot.axisRect()->rect().adjusted(2, 2, -2, -2);
        const QImage canvas = drawn<ui::qt::HairlineGraph>(c, true);
        const QImage painter = drawn<ui::qt::HairlineGraph>(c, false);
        EXPECT_EQ(test::strayPixels(canvas, painter, QColor(Qt::white).rgb(), inner), 0) << c.name;
        EXPECT_EQ(test::strayPixels(painter, canvas, QColor(Qt::white).rgb(), inner), 0) << c.name;
    }
}

// A smoothed curve of one-pixel segments handed to the painter at once paints what the
// graph's own segment-by-segment drawing paints; other pens are the graph's anyway.
TEST(Hairline, ASmoothedCurvePaintsWhatTheGraphsOwnSegmentsPaint) {
    const HairlineCase cases[] = {
        {"plain", 600, false, false, -50, 80},  {"gaps", 600, true, false, -50, 80},
        {"reversed", 500, true, true, -50, 80}, {"beyond the plot", 700, false, false, -10, 10},
        {"sparse", 40, true, false, -60, 60},
    };
    const QPen pens[] = {QPen(Qt::darkBlue, 1), QPen(QColor(0, 0, 255, 120), 1), QPen(Qt::darkBlue, 0),
                         QPen(Qt::darkBlue, 2)};
    const auto smoothed = [](QCPGraph *g, const HairlineCase &c, const QPen &pen) {
        QCustomPlot &plot = *g->parentPlot();
        setUp(plot);
        plot.setNotAntialiasedElements(QCP::aeNone);
        plot.setAntialiasedElements(QCP::aePlottables);
        plot.setPlottingHint(QCP::phFastPolylines, true);
        g->setPen(pen);
        for (int i = 0; i < c.points; ++i) {
            const bool gap = c.gaps && (i / 7) % 5 == 3;
            g->addData(i * 0.37, gap ? std::numeric_limits<double>::quiet_NaN()
                                     : 40 * std::sin(i * 0.21) + (i % 9) * 3);
        }
        plot.xAxis->setRange(2, c.points * 0.37 - 3);
        plot.yAxis->setRange(c.low, c.high);
        plot.yAxis->setRangeReversed(c.reversed);
        plot.replot();
        return plot.grab().toImage();
    };
    for (const HairlineCase &c : cases)
        for (const QPen &pen : pens) {
            QCustomPlot ours, own;
            const QImage batched = smoothed(new ui::qt::HairlineGraph(ours.xAxis, ours.yAxis), c, pen);
            const QImage bySegment = smoothed(new QCPGraph(own.xAxis, own.yAxis), c, pen);
            EXPECT_TRUE(batched == bySegment)
                << c.name << ", pen " << pen.widthF() << " alpha " << pen.color().alpha();
        }
}

// Two curves crossing at a level stretch of the first: the one added later lies on top,
// whether both go to the canvas, or the later is selected and drawn by the painter.
TEST(Hairline, TheCanvasKeepsTheCurvesOrder) {
    const QColor first(Qt::darkBlue), second(Qt::red);
    for (bool selected : {false, true}) {
        QCustomPlot plot;
        setUp(plot);
        ui::qt::HairlineCanvas *canvas = addCanvas(plot);
        for (QColor colour : {first, second}) {
            auto *g = new ui::qt::HairlineGraph(plot.xAxis, plot.yAxis);
            g->setCanvas(canvas);
            g->setPen(QPen(colour, 1));
            g->setSelectionDecorator(nullptr);
            for (int i = 0; i <= 40; ++i)
                g->addData(i, colour == first ? 5.0 : i * 0.25);
        }
        if (selected) plot.graph(1)->setSelection(QCPDataSelection(QCPDataRange(0, 41)));
        plot.xAxis->setRange(0, 40);
        plot.yAxis->setRange(0, 10);
        plot.replot();
        const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint crossing(qRound(plot.xAxis->coordToPixel(20)), qRound(plot.yAxis->coordToPixel(5)));
        EXPECT_EQ(shown.pixel(crossing), second.rgb()) << (selected ? "selected" : "both on the canvas");
        EXPECT_EQ(shown.pixel(crossing + QPoint(-30, 0)), first.rgb());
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
