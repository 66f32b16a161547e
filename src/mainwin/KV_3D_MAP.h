#pragma once
// The 3-D graph window: the fuel and the ignition map as 3-D charts, one shown at a
// time (the fuel chart at first). Both read their map straight from the settings image.
#include "mainwin/MapChartSource.h"
#include "ui/Chart.h"
#include "ui/Form.h"

namespace mainwin {

class KV_3D_MAP : public ui::Form {
public:
    KV_3D_MAP();

    MapChartSource fuelSource;
    MapChartSource ignitionSource;

    UI_CONTROL(ui::Chart, Fuel_3D_Chart, .at(120, 120, 9000, 7200).init([](ui::Control &c) {
        static_cast<ui::Chart &>(c).kind = ui::Chart::Kind::Surface3D;
    }));
    UI_CONTROL(ui::Chart, Ign_3D_Chart,
               .at(120, 120, 9000, 7200).hidden().overlaps().init([](ui::Control &c) {
                   static_cast<ui::Chart &>(c).kind = ui::Chart::Kind::Surface3D;
               }));
};

} // namespace mainwin
