/*
 * Sets up a window with two charts that read the same card bytes, one as fuel cells and one as
 * ignition cells.
 */
#include "mainwin/KV_3D_MAP.h"

#include "core/Context.h"

namespace mainwin {

KV_3D_MAP::KV_3D_MAP()
    : ui::Form("KV_3D_MAP"), fuelSource(core::state().CardBytes, MapChartSource::Cells::Fuel),
      ignitionSource(core::state().CardBytes, MapChartSource::Cells::Ignition) {
    buildControls();
    setCaption(QStringLiteral("3D graph"));
    move(0, 0, 9360, 7920);
    Fuel_3D_Chart.setSource(&fuelSource);
    Ign_3D_Chart.setSource(&ignitionSource);
}

} // namespace mainwin
