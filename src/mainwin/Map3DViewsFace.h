#pragma once
// The 3-D maps as the files outside them see them: the steps of the build, the full
// refresh, the live cells and the verify and graph windows. The grids, the colour panel and
// the "3D View" button, with the maps' layout and wiring, are in Map3DViews.h, which only
// their own files, the shell and the tests include; the shell hands the grids to the parts
// that mark or change them (TableGrids.h).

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
    // `series` and `dataPoint` current in the fuel or the ignition grid and red, the one
    // before given back its colour.
    virtual void highlightCell(bool fuel, int series, int dataPoint, int flags) = 0;
    // The live cells of both maps selected and red, so the tuner finds the operating point
    // again; a live cell outside its grid's present size is left alone.
    virtual void markLiveCells() = 0;
    // The ignition grid's current cell, then the far corner of its selection.
    virtual void setIgnitionCell(int col, int row) = 0;
    virtual void setIgnitionSelectionEnd(int col, int row) = 0;

protected:
    Map3DViewsFace() = default;
    ~Map3DViewsFace() = default;
};

} // namespace mainwin
