#include "mainwin/TriggerHelpPictures.h"

#include <cmath>

namespace mainwin {
namespace {

constexpr double kPi = 3.14159265358979323846;

void line(HelpPicture &p, double x1, double y1, double x2, double y2) {
    p.strokes.push_back({ui::Stroke::Kind::Line, x1, y1, x2, y2, 0, 0, 0});
}

void arc(HelpPicture &p, double cx, double cy, double r, double from, double to) {
    p.strokes.push_back({ui::Stroke::Kind::Arc, cx, cy, 0, 0, r, from, to});
}

// An open arrow head at (x, y) pointing up (dir -1) or down (dir +1).
void arrowHead(HelpPicture &p, double x, double y, int dir) {
    line(p, x - 3, y - 4 * dir, x, y);
    line(p, x, y, x + 3, y - 4 * dir);
}

// A square-wave signal from `left` over `periods` pulses between the two levels, the
// edges of one direction marked where the box triggers on them.
HelpPicture slopeSignal(double width, double height, double left, double period, int periods, double high,
                        double low, bool rising) {
    HelpPicture p{width, height, {}};
    double x = left;
    line(p, 0, low, x, low);
    for (int i = 0; i < periods; ++i) {
        const double fall = x + period / 2, next = x + period;
        line(p, x, low, x, high);
        line(p, x, high, fall, high);
        line(p, fall, high, fall, low);
        line(p, fall, low, next, low);
        const double mid = (high + low) / 2;
        if (rising)
            arrowHead(p, x, mid - 2, -1);
        else
            arrowHead(p, fall, mid + 2, +1);
        x = next;
    }
    line(p, x, low, width - 1, low);
    return p;
}

// The point at angle a (radians, counterclockwise from three o'clock) on a circle.
struct Point {
    double x, y;
};
Point on(double cx, double cy, double r, double a) {
    return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

HelpPicture missingToothWheel() {
    HelpPicture p{199, 75, {}};
    constexpr double cx = 37, cy = kWheelSensorY, root = 24, tip = 30;
    constexpr int kTeeth = 36, kMissing = 9; // the gap at the top, a quarter turn from the sensor
    constexpr double pitch = 2 * kPi / kTeeth;
    for (int k = 0; k < kTeeth; ++k) {
        const double a0 = k * pitch, a1 = a0 + pitch / 2, a2 = a0 + pitch;
        if (k == kMissing) {
            arc(p, cx, cy, root, a0, a2);
            continue;
        }
        const Point r0 = on(cx, cy, root, a0), t0 = on(cx, cy, tip, a0);
        const Point t1 = on(cx, cy, tip, a1), r1 = on(cx, cy, root, a1);
        line(p, r0.x, r0.y, t0.x, t0.y);
        arc(p, cx, cy, tip, a0, a1);
        line(p, t1.x, t1.y, r1.x, r1.y);
        arc(p, cx, cy, root, a1, a2);
    }
    arc(p, cx, cy, 4, 0, 2 * kPi);
    // The sensor at three o'clock, its lead to the right.
    const double face = cx + tip + 3;
    line(p, face, cy - 4, face + 20, cy - 4);
    line(p, face + 20, cy - 4, face + 20, cy + 4);
    line(p, face + 20, cy + 4, face, cy + 4);
    line(p, face, cy + 4, face, cy - 4);
    line(p, face + 20, cy, kWheelLabelsLeft - 2, cy);
    // The teeth counted: from the sensor round to the gap, an arrow at its end.
    const double counted = tip + 5, from = 0.25, to = (kMissing + 0.25) * pitch;
    arc(p, cx, cy, counted, from, to);
    const Point end = on(cx, cy, counted, to);
    const double dx = -std::sin(to), dy = -std::cos(to); // the way the arc runs
    for (const int side : {-1, 1})
        line(p, end.x, end.y, end.x - 4 * dx + 2 * side * dy, end.y - 4 * dy - 2 * side * dx);
    // A leader from the gap up and over to its label.
    const Point gapTip = on(cx, cy, tip + 1, (kMissing + 0.5) * pitch);
    line(p, gapTip.x, gapTip.y, gapTip.x, kWheelGapLeaderY);
    line(p, gapTip.x, kWheelGapLeaderY, kWheelLabelsLeft - 2, kWheelGapLeaderY);
    return p;
}

} // namespace

std::array<HelpPicture, 3> triggerHelpPictures() {
    return {slopeSignal(247, 50, 8, 28, 8, 10, 40, false), slopeSignal(100, 95, 12, 50, 1, 18, 78, true),
            missingToothWheel()};
}

} // namespace mainwin
