#pragma once
// The 3-D maps as the files outside them see them: the grids, the colour panel's controls
// and the steps of the build, the full refresh and the verify and graph windows. The maps'
// layout and wiring are in Map3DViews.h, which only their own file and the shell's
// constructor include, so a change there rebuilds neither the other parts nor the tests.
#include <QColor>

#include "ui/ControlArray.h"
#include "ui/Grid.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace mainwin {

class Map3DEditing;

class Map3DViewsFace {
public:
    Map3DViewsFace(const Map3DViewsFace &) = delete;
    Map3DViewsFace &operator=(const Map3DViewsFace &) = delete;

    // The grids' keyboard and mouse editing.
    virtual Map3DEditing &editing() = 0;
    // Static set-up of the charts; re-layout of the grids and charts.
    virtual void Init_3D_Maps() = 0;
    virtual void Update_3D_Maps() = 0;
    // Steps of the full refresh: the size and load lists with the count repair, then
    // the grids with their cells, axes and step repair.
    virtual void Update_Fuel_size_and_load() = 0;
    virtual void Update_Fuel_3D_map() = 0;
    virtual void Update_Ign_size_and_load() = 0;
    virtual void Update_Ign_3D_map() = 0;
    // The fuel-verify window.
    virtual void Show_VerifyData() = 0;
    virtual void Hide_VerifyData() = 0;
    // "3D View": the graph window with its series red and the chart of the visible map.
    virtual void cmd_3D_MAP_Click() = 0;
    // A point click of the graph window (flags exactly a plain left click): the cell of
    // `series` and `dataPoint` current in `grid` and red, the one before given back its
    // colour.
    virtual void highlightCell(ui::Grid &grid, int series, int dataPoint, int flags) = 0;

    // The back colour the cell highlighted last had; invalid is the grid's default.
    QColor Chart_prev_cell_color;

    // The controls other files read or press, built here and declared by their rows in Map3DViews.h.
    ui::Grid Fuel_3D_Grid;
    ui::Grid Ignition_3D_Grid;
    ui::Frame Color_3D_control_frame;
    ui::ScrollBar Verify_limit_scroll;
    ui::CommandButton cmd_3D_MAP;
    ui::ControlArray<ui::OptionButton, 4> Color_3D_Check;
    ui::ControlArray<ui::TextBox, 2> Mid_3D_limit_txt;
    ui::ControlArray<ui::Frame, 3> Color_Low_frame;
    ui::ControlArray<ui::Frame, 3> Color_High_frame;
    ui::ControlArray<ui::Label, 2> Label7;

protected:
    Map3DViewsFace() = default;
    ~Map3DViewsFace() = default;
};

} // namespace mainwin
