#pragma once
// The 3-D map tools of the "3D Table Control" panel ("+" and "-", the eight ramps,
// "Scale %", "Set value", the two smoothings) on the selected cells of the fuel or
// ignition map in front, and the live adjustment of the cells at the engine's running
// point. Each runs one frame: buttons off, the change, the selection set again
// top-left first, one fast write, one full refresh, buttons on, one error line.
#include <functional>
#include <optional>

#include "image/MapBlock.h"
#include "image/TableTools3D.h"
#include "mainwin/Tools3DControls.h"

namespace core {
class ErrorScope;
}
namespace ui {
class Grid;
}

namespace mainwin {

class MainShell;
class CommPanelFace;
class IgnitionPagesFace;
class FuelPagesFace;
class PwmPagesFace;
struct TableGrids;

class TableTools3D {
public:
    TableTools3D(MainShell &main, CommPanelFace &comm, IgnitionPagesFace &ignition, FuelPagesFace &fuel,
                 PwmPagesFace &pwm, const TableGrids &grids, const Tools3DControls &tools);

    // Index 0: the selected cells; 1 and 2: only the write and the refresh; 3 and 4:
    // the ignition and the fuel live block.
    void plus_3d_Click(int index);
    void minus_3D_Click(int index);
    // The eight ramp buttons.
    void ramp(image::tools3d::Ramp ramp);
    void scale_table_3D_Click();
    void set_table_3D_Click();
    // "Smoothern columns" (also the auto setup's blend of the idle block) and "Smoothern rows".
    void Even_Cols_cmd_Click();
    void Even_Rows_cmd_Click();

private:
    // The map in front, its grid, its block and the grid's selection in ascending order.
    struct Aim {
        image::tools3d::Map map;
        ui::Grid *grid;
        image::MapBlock block;
        image::tools3d::Rect ordered;
        image::tools3d::Rect cells() const { return image::tools3d::clipped(ordered, block); }
    };
    std::optional<Aim> aim();
    // One run of a selection tool; `change` runs only with a map in front.
    void run(const QString &label, const std::function<void(core::ErrorScope &, const Aim &)> &change);
    void step(const QString &label, int direction);
    void smooth(const QString &label, image::tools3d::Along along);
    void live(const QString &label, int index, int direction);
    image::tools3d::BlockSize blockSize();

    MainShell &main_;
    CommPanelFace &comm_;
    IgnitionPagesFace &ignition_;
    FuelPagesFace &fuel_;
    PwmPagesFace &pwm_;
    ui::Grid &fuelGrid_;
    ui::Grid &ignitionGrid_;
    Tools3DControls tools_;
};

} // namespace mainwin
