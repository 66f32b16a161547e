#include "ui/qt/Chart3D.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

namespace ui::qt {
namespace {

bool openGlAvailable() {
    static const bool available = [] {
        QOpenGLContext context;
        if (!context.create()) return false;
        QOffscreenSurface surface;
        surface.create();
        return context.makeCurrent(&surface);
    }();
    return available;
}

} // namespace

QWidget *bindChart3D(Chart &m, QWidget *parent, BindSet &set) {
    if (!openGlAvailable()) return nullptr;
    auto *graph = new Q3DSurface;
    auto *series = new QSurface3DSeries;
    graph->addSeries(series);
    QWidget *w = QWidget::createWindowContainer(graph, parent);
    set.follow(m, w, [&m, w, graph, series] {
        if (!m.repaint()) {
            applyCommon(m, *w);
            return;
        }
        auto *rows = new QSurfaceDataArray;
        for (int r = 1; r <= m.rowCount(); ++r) {
            auto *row = new QSurfaceDataRow(m.columnCount());
            for (int c = 1; c <= m.columnCount(); ++c)
                (*row)[c - 1].setPosition(QVector3D(c, m.data(r, c), r));
            rows->append(row);
        }
        series->dataProxy()->resetArray(rows);
        graph->axisX()->setTitle(m.axisX.title);
        graph->axisY()->setTitle(m.axisY.title);
        graph->axisZ()->setTitle(m.axisZ.title);
        applyCommon(m, *w);
    });
    return w;
}

} // namespace ui::qt
