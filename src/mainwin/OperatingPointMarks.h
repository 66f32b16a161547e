#pragma once
// The engine's operating point on the map pages, following the shown live row: on each
// 3-D map a marker at the point and four bars framing the live block, and on the 2-D
// tables and PWM maps a frame on the row of the point. They lie on their grids on purpose
// and stay hidden until first placed; they hide again when no row is shown.
#include <vector>

#include "logging/LiveRows.h"
#include "mainwin/TableGrids.h"
#include "mainwin/Tools3DControls.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"

namespace mainwin {

class MainShell;
class IgnitionPagesFace;
class FuelPagesFace;
class PwmPagesFace;

class OperatingPointMarks : public ui::FormPart {
    IgnitionPagesFace &ignition_;
    ui::Control &ignitionPages_;
    FuelPagesFace &fuel_;
    ui::Control &fuelPages_;
    PwmPagesFace &pwm_;
    ui::Control &pwmPages_;
    TableGrids grids_;
    Tools3DControls tools3d_;

public:
    // `ignitionPages`, `fuelPages`, `pwmPages`: the tab sets that hold the marks;
    // `grids`: the grids whose rows and live blocks they frame; `tools3d`: the live-adjust
    // buttons they enable and the live block's size.
    OperatingPointMarks(MainShell &main, IgnitionPagesFace &ignition, ui::Control &ignitionPages,
                        FuelPagesFace &fuel, ui::Control &fuelPages, PwmPagesFace &pwm, ui::Control &pwmPages,
                        const TableGrids &grids, const Tools3DControls &tools3d);

    UI_CONTROL(ui::Shape, Curser_IGN,
               .in(ignitionTabs(), 0).at(120, 660, 100, 100).hidden().overlaps().init(mark));
    UI_ARRAY(ui::Shape, 4, IGN_Curser_frame,
             .in(ignitionTabs(), 0).places(kFrameBars).each(hiddenMark).init(mark));
    UI_CONTROL(ui::Shape, Curser_3dfuel,
               .in(fuelTabs(), 0).at(120, 840, 100, 100).hidden().overlaps().init(mark));
    UI_ARRAY(ui::Shape, 4, FUEL_Curser_frame,
             .in(fuelTabs(), 0).places(kFrameBars).each(hiddenMark).init(mark));
    // Row frames of PWM maps 1..4, the 2nd ignition map and the fuel MAP, fuel RPM and
    // lambda tables (1..3).
    UI_ARRAY(ui::Shape, 4, Curser_PWM,
             .firstIndex(1)
                 .inEach({{&pwmTabs(), 0}, {&pwmTabs(), 2}, {&pwmTabs(), 3}, {&pwmTabs(), 4}})
                 .at(120, 120, 100, 100)
                 .each(hiddenMark)
                 .init(mark));
    UI_CONTROL(ui::Shape, Curser_IGN_2nd,
               .in(ignitionTabs(), 1).at(120, 480, 100, 100).hidden().overlaps().init(mark));
    UI_ARRAY(ui::Shape, 3, Curser_fuel_table,
             .firstIndex(1)
                 .inEach({{&fuelTabs(), 1}, {&fuelTabs(), 2}, {&fuelTabs(), 4}})
                 .at(120, 480, 100, 100)
                 .each(hiddenMark)
                 .init(mark));

    // Places the point of the current values (the log's `Current_signal_value`) on
    // the maps in front, and writes the live cells of the live rows.
    void showOperatingPoint();
    // Hides every marker and frame.
    void hideAll();
    // Every marker, bar and row frame.
    std::vector<ui::Shape *> shapes();
    // The 3-D map's marker, the bars framing the live block and the live cells the
    // live-adjust buttons read. Col and row are the break-points at or below the point
    // (0..N, 0..M), the parts the way on to the next.
    void Set_IGN_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol, double tmp_PartOfRow);
    void Set_FUEL_Curser(int tmp_Col, int tmp_Row, double tmp_PartOfCol, double tmp_PartOfRow);

private:
    // Bottom, top, left and right bar of a 1x1 frame.
    inline static const std::vector<ui::Place> kFrameBars{
        {120, 1000, 540, 50}, {120, 800, 540, 50}, {120, 800, 50, 220}, {610, 800, 50, 220}};
    static void hiddenMark(ui::Row &r, size_t) { r.hidden().overlaps(); }
    static void mark(ui::Control &c);
    ui::Control &ignitionTabs();
    ui::Control &fuelTabs();
    ui::Control &pwmTabs();
    logging::LiveRows::Subscription shownRow_, clearedRow_;
};

} // namespace mainwin
