#pragma once
// The 3-D graph window: the fuel and the ignition map as 3-D charts, one switched on at
// a time (the fuel chart at first), which the full refresh fills from the main window's
// maps. A plain click on a point makes that cell current in the main window's grid and
// paints it red.
#include "mainwin/MapChartSource.h"
#include "ui/Chart.h"
#include "ui/Form.h"
#include "ui/Simple.h"

namespace mainwin {

class Graph3DWindow : public ui::Form {
public:
    bool closesOnEscape() const override { return true; }
    Graph3DWindow();

    MapChartSource fuelSource;
    MapChartSource ignitionSource;

    // "IGN / FUEL": the other chart on, filled by a refresh.
    void Command1_Click();
    void Fuel_3D_Chart_PointSelected(int series, int dataPoint, int flags);
    void Ign_3D_Chart_PointSelected(int series, int dataPoint, int flags);
    // Lays the charts out before the window is first drawn.
    void Form_Load() override;
    void Form_Resize() override;

    UI_CONTROL(ui::Chart, Fuel_3D_Chart, .at(0, 0, 3945, 2535).init([](ui::Control &c) {
        static_cast<ui::Chart &>(c).kind = ui::Chart::Kind::Surface3D;
    }));
    UI_CONTROL(ui::Chart, Ign_3D_Chart, .at(0, 0, 9585, 7575).hidden().overlaps().init([](ui::Control &c) {
        static_cast<ui::Chart &>(c).kind = ui::Chart::Kind::Surface3D;
    }));
    // Over the charts' corner, where their plots leave room.
    UI_CONTROL(ui::CommandButton, Command1,
               .at(0, 0, 1095, 375).caption("IGN / FUEL").overlaps().on([this] { Command1_Click(); }));
};

} // namespace mainwin
