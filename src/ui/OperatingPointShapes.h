#pragma once
// Every shape the live display places the operating point with: the markers and bars of
// both 3-D maps and the row frames of the 2-D tables and PWM maps.
#include <vector>

#include "ui/OperatingPointControls.h"

namespace ui {

inline std::vector<Shape *> operatingPointShapes(const OperatingPointControls &c) {
    std::vector<Shape *> all;
    for (const MapCursorControls *map : {&c.ignition, &c.fuel}) {
        all.push_back(&map->marker);
        all.insert(all.end(), map->bars.begin(), map->bars.end());
    }
    for (const RowMarkControls &r : c.pwm)
        all.push_back(&r.frame);
    all.push_back(&c.ignition2nd.frame);
    for (const RowMarkControls &r : c.fuelTables)
        all.push_back(&r.frame);
    return all;
}

} // namespace ui
