// Legend entries drawn once and copied afterwards: the same pixels as entries drawing
// their names each time, and a changed name, colour or size shows at the next redraw.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/qt/LegendEntry.h"

namespace {

// Three named curves, their entries either kept as pictures or drawn each time.
struct Plot {
    explicit Plot(bool kept) {
        plot.resize(420, 300);
        plot.setViewport(plot.rect());
        plot.legend->setVisible(true);
        const QColor colours[] = {Qt::red, Qt::darkGreen, QColor(192, 192, 0)};
        for (int i = 0; i < 3; ++i) {
            auto *g = plot.addGraph();
            g->setPen(QPen(colours[i], 2));
            g->setName(QStringLiteral("Signal %1 [rpm]").arg(i));
            g->addData(0, i);
            g->addData(1, i + 1);
            if (!kept) continue;
            plot.legend->removeItem(plot.legend->itemWithPlottable(g));
            plot.legend->addItem(new ui::qt::LegendEntry(plot.legend, g));
        }
    }
    QImage drawn() {
        plot.replot();
        return plot.grab().toImage();
    }
    QCustomPlot plot;
};

TEST(LegendEntry, AKeptEntryPaintsWhatDrawingItPaints) {
    Plot kept(true), drawnEachTime(false);
    struct Step {
        const char *what;
        void (*change)(QCustomPlot &);
    };
    const Step steps[] = {
        {"first draw", [](QCustomPlot &) {}},
        {"drawn again", [](QCustomPlot &) {}},
        {"renamed", [](QCustomPlot &p) { p.graph(1)->setName(QStringLiteral("Boost pressure [kPa]")); }},
        {"recoloured", [](QCustomPlot &p) { p.graph(0)->setPen(QPen(Qt::blue, 1)); }},
        {"smoothed", [](QCustomPlot &p) { p.setAntialiasedElements(QCP::aeAll); }},
        {"larger type", [](QCustomPlot &p) { p.legend->setFont(QFont(p.font().family(), 14)); }},
    };
    for (const Step &s : steps) {
        s.change(kept.plot);
        s.change(drawnEachTime.plot);
        EXPECT_TRUE(kept.drawn() == drawnEachTime.drawn()) << s.what;
    }
}

} // namespace
