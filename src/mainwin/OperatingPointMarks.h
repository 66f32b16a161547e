#pragma once
// The engine's operating point on the map pages, placed by the log window's live
// display: on each 3-D map a marker at the point and four bars framing the live block,
// and on the 2-D tables and PWM maps a frame on the row of the point. They lie on their
// grids on purpose and stay hidden until first placed.
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"

namespace mainwin {

class BoostProgMain;

class OperatingPointMarks : public ui::FormPart {
    BoostProgMain &main_;

public:
    explicit OperatingPointMarks(BoostProgMain &main);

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

private:
    // Bottom, top, left and right bar of a 1x1 frame.
    inline static const std::vector<ui::Place> kFrameBars{
        {120, 1000, 540, 50}, {120, 800, 540, 50}, {120, 800, 50, 220}, {610, 800, 50, 220}};
    static void hiddenMark(ui::Row &r, size_t) { r.hidden().overlaps(); }
    static void mark(ui::Control &c);
    ui::Control &ignitionTabs();
    ui::Control &fuelTabs();
    ui::Control &pwmTabs();
};

} // namespace mainwin
