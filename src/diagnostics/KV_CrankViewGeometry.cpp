/*
 * Turns a scroll value into the lines and arcs of the wheel picture. wheelStrokes() takes the
 * start angle from wheelAngle(), gets the edges of teeth and stubs from toothEdges() and turns
 * them into points with onCircle(). The functions keep no state between calls.
 */
#include "diagnostics/KV_CrankViewGeometry.h"

#include <cmath>

#include "core/Numbers.h"

namespace diagnostics::crank {

double radians(double degrees) {
    return degrees / 360 * 2 * kPi;
}

double reduced(double angle) {
    // An angle of exactly one turn stays as it is, and so does a negative one. Scroll value 10000
    // (10141 degrees) takes 28 steps.
    while (angle > kTurn)
        angle -= kTurn;
    return angle;
}

Point onCircle(Point centre, double r, double phi) {
    return {centre.x + r * std::cos(phi), centre.y - r * std::sin(phi)};
}

double wheelAngle(int scrollValue) {
    // At scroll value 0 the first edge of tooth 0 lies on the 51-degree line.
    return radians(double(scrollValue) + 141);
}

double line51Angle() {
    return radians(141);
}

double camSensorAngle(const QString &sensorText) {
    // The number 51 gives 141 degrees, the same direction as line51Angle().
    const std::optional<double> degrees = core::wholeNumber(sensorText);
    return degrees ? radians(90 + *degrees) : 0.0;
}

ToothEdges toothEdges(double wheelAngle, int tooth) {
    // Teeth and stubs are 3 degrees wide at a 6-degree pitch: place i = 2 * tooth of 120.
    const int i = 2 * tooth;
    // Tooth 1 has i = 2 and spans 6 to 9 degrees past the wheel angle. Each edge is reduced alone:
    // at scroll value 1 tooth 36 runs from 358 to 1 degree, so second can be less than first.
    return {reduced(wheelAngle + 2 * kPi * i / 120), reduced(wheelAngle + 2 * kPi * (i + 1) / 120)};
}

std::vector<ui::Stroke> wheelStrokes(int scrollValue, Point centre, double R) {
    std::vector<ui::Stroke> out;
    const auto radial = [&](double phi, double from, double to) {
        const Point a = onCircle(centre, from * R, phi), b = onCircle(centre, to * R, phi);
        out.push_back({ui::Stroke::Kind::Line, a.x, a.y, b.x, b.y, 0, 0, 0});
    };
    const auto arc = [&](double r, double from, double to) {
        out.push_back({ui::Stroke::Kind::Arc, centre.x, centre.y, 0, 0, r * R, from, to});
    };
    radial(line51Angle(), kLine51Inner, kToothTip);
    const double theta0 = wheelAngle(scrollValue);
    for (int tooth = 0; tooth < 58; ++tooth) {
        const ToothEdges e = toothEdges(theta0, tooth);
        radial(e.first, kToothRoot, kToothTip);
        radial(e.second, kToothRoot, kToothTip);
        arc(kToothTip, e.first, e.second);
    }
    // Odd places are the gaps: i = 1 covers 3 to 6 degrees past the wheel angle, i = 119 covers
    // 357 to 360.
    for (int i = 1; i <= 119; i += 2)
        arc(kToothRoot, reduced(theta0 + 2 * kPi * i / 120), reduced(theta0 + 2 * kPi * (i + 1) / 120));
    for (int stub : {58, 59}) {
        const ToothEdges e = toothEdges(theta0, stub);
        radial(e.first, kToothRoot, kStubTip);
        radial(e.second, kToothRoot, kStubTip);
        arc(kStubTip, e.first, e.second);
    }
    return out;
}

} // namespace diagnostics::crank
