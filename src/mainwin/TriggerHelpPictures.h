#pragma once
// The crank and cam trigger help's pictures, drawn as strokes: a signal whose falling
// edges trigger, one whose rising edge does, and a missing-tooth wheel beside its sensor.
#include <array>
#include <vector>

#include "ui/DrawingBox.h"

namespace mainwin {

struct HelpPicture {
    // Units of the picture (its design size in pixels), y growing downwards.
    double width = 1, height = 1;
    std::vector<ui::Stroke> strokes;
};

// Where the wheel's labels sit, in its units: their left edge, the gap's leader and the
// sensor's lead.
constexpr double kWheelLabelsLeft = 106, kWheelGapLeaderY = 4, kWheelSensorY = 40;

// In the order of the help frame's pictures: negative slope, positive slope, the wheel.
std::array<HelpPicture, 3> triggerHelpPictures();

} // namespace mainwin
