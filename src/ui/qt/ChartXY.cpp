#include "ui/qt/ChartXY.h"

#include <cmath>
#include <iterator>

#include "ui/qt/Hairline.h"

namespace ui::qt {
namespace {

// Strong colours first: the thin lines of a small chart must stand apart on white.
// A curve of more points than the plot has pixel columns is a hairline: a wider pen costs
// many times as much to stroke, and its points merge on the screen anyway.
QPen penOfSeries(int s, bool dense) {
    static const QColor first[] = {{0, 90, 200}, {210, 30, 30}, {0, 140, 0}, {230, 120, 0}, {140, 40, 160}};
    const QColor c = s <= int(std::size(first)) ? first[s - 1] : QColor::fromHsv((s * 67) % 360, 220, 190);
    return QPen(c, dense ? 1 : 2);
}

} // namespace

void applyScale(const ChartAxis &scale, QCPAxis &axis) {
    if (scale.autoScale || !(scale.maximum > scale.minimum)) {
        axis.setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        axis.rescale();
        return;
    }
    axis.setRange(scale.minimum, scale.maximum);
    if (scale.divisions <= 0) {
        axis.setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        return;
    }
    // Exactly the model's divisions, from its minimum, even where the steps are uneven numbers.
    QSharedPointer<QCPAxisTickerFixed> ticks(new QCPAxisTickerFixed);
    ticks->setTickStep((scale.maximum - scale.minimum) / scale.divisions);
    ticks->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    ticks->setTickOrigin(scale.minimum);
    axis.setTicker(ticks);
}

bool drawXY(const Chart &m, QCustomPlot &w) {
    w.clearPlottables();
    // Parts of these curves run along an axis (a correction falling to 0 at the foot of
    // the scale): drawn over the axes, not hidden under them.
    const QString above = QStringLiteral("curves");
    if (!w.layer(above)) w.addLayer(above, w.layer(QStringLiteral("axes")), QCustomPlot::limAbove);
    const int rows = m.rowCount();
    bool named = false, second = false;
    for (int s = 1; 2 * s <= m.columnCount(); ++s) {
        const bool right = m.onSecondAxis(2 * s - 1);
        second = second || right;
        auto *curve = new HairlineCurve(w.xAxis, right ? w.yAxis2 : w.yAxis);
        curve->setLayer(above);
        curve->setName(m.columnLabel(2 * s - 1));
        curve->setPen(penOfSeries(s, rows > w.width()));
        // An empty cell is no point: its neighbours are joined past it.
        QVector<QCPCurveData> points;
        for (int r = 1; r <= rows; ++r) {
            const double x = m.data(r, 2 * s - 1), y = m.data(r, 2 * s);
            if (std::isfinite(x) && std::isfinite(y)) points.push_back(QCPCurveData(r, x, y));
        }
        curve->data()->set(points, true);
        if (curve->name().isEmpty())
            curve->removeFromLegend();
        else
            named = true;
    }
    w.xAxis->setLabel(m.axisX.title);
    w.yAxis->setLabel(m.axisY.title);
    applyScale(m.axisX, *w.xAxis);
    applyScale(m.axisY, *w.yAxis);
    // The second value axis scales to its own curves.
    w.yAxis2->setVisible(second);
    if (second) applyScale(m.axisY2, *w.yAxis2);
    return named;
}

} // namespace ui::qt
