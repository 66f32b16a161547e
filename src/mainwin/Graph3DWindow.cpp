#include "mainwin/Graph3DWindow.h"

#include "core/Context.h"
#include "image/Image.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"
#include "mainwin/SpringBack.h"
#include "ui/Env.h"

namespace mainwin {
Graph3DWindow::Graph3DWindow()
    : ui::Form("KV_3D_MAP"), fuelSource(image::pcImage().bytes(), MapChartSource::Cells::Fuel),
      ignitionSource(image::pcImage().bytes(), MapChartSource::Cells::Ignition) {
    buildControls();
    setCaption(QStringLiteral("3D graph"));
    move(585, 855, 9825, 8175);
    Fuel_3D_Chart.setSource(&fuelSource);
    Ign_3D_Chart.setSource(&ignitionSource);
    // Seen from the side at eye level a map is a flat line: the same slant view as the
    // 3-D map window's.
    for (ui::Chart *chart : {&Fuel_3D_Chart, &Ign_3D_Chart})
        chart->setView3D(78, 25);
    Fuel_3D_Chart.onPointSelected = [this](int s, int p, int f) { Fuel_3D_Chart_PointSelected(s, p, f); };
    Ign_3D_Chart.onPointSelected = [this](int s, int p, int f) { Ign_3D_Chart_PointSelected(s, p, f); };
}

void Graph3DWindow::Command1_Click() {
    Fuel_3D_Chart.setVisible(!Fuel_3D_Chart.visible());
    Ign_3D_Chart.setVisible(!Fuel_3D_Chart.visible());
    mainWindow().Update_All();
}

void Graph3DWindow::Fuel_3D_Chart_PointSelected(int series, int dataPoint, int flags) {
    mainWindow().maps3d().highlightCell(true, series, dataPoint, flags);
}

void Graph3DWindow::Ign_3D_Chart_PointSelected(int series, int dataPoint, int flags) {
    mainWindow().maps3d().highlightCell(false, series, dataPoint, flags);
}

void Graph3DWindow::Form_Load() {
    // The view shows the window at its design size without a resize of its own, which
    // would leave the charts at theirs.
    Form_Resize();
}

void Graph3DWindow::Form_Resize() {
    if (windowState() == ui::WindowState::Minimized) return;
    // The charts follow the size it springs back to.
    springBack(*this);
    for (ui::Chart *chart : {&Fuel_3D_Chart, &Ign_3D_Chart}) {
        chart->setWidth(width() - 500);
        chart->setHeight(height() - 750);
    }
}

} // namespace mainwin
