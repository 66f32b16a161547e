#pragma once
// The geometry of the crank-wheel picture: a 60-2 wheel turned by the view's scroll
// value, the 51-degree line and the cam-sensor marker. Angles are counted
// counterclockwise from three o'clock; degrees become radians with pi taken as 3.1415,
// and angles above 6.283 are reduced by 6.283 before anything is drawn with them.
#include <QString>
#include <vector>

#include "ui/DrawingBox.h"

namespace diagnostics::crank {

inline constexpr double kPi = 3.1415;
inline constexpr double kTurn = 6.283;
// Radii as fractions of the unit radius.
inline constexpr double kToothTip = 0.9;
inline constexpr double kStubTip = 0.88;
inline constexpr double kToothRoot = 0.87;
inline constexpr double kLine51Inner = 0.7;
inline constexpr double kCamSensor = 1.0;

struct Point {
    double x = 0, y = 0;
};

double radians(double degrees);
double reduced(double angle);
// The point at radius r and angle phi around `centre` (y grows downwards).
Point onCircle(Point centre, double r, double phi);
// The wheel angle: the scroll value plus 141 degrees, in radians (not reduced).
double wheelAngle(int scrollValue);
// The angle of the 51 deg BTDC line (141 degrees).
double line51Angle();
// The angle of the cam sensor for the text of its box: 90 degrees plus the number it
// holds; a text that is not a number gives 0 (three o'clock).
double camSensorAngle(const QString &sensorText);

// The edges of tooth k (0..57) and of the stubs (58, 59) in the places of the missing
// teeth, reduced.
struct ToothEdges {
    double first = 0, second = 0;
};
ToothEdges toothEdges(double wheelAngle, int tooth);

// Everything drawn on the wheel, in drawing order: the 51-degree line, the teeth, the
// roots and the stubs. R is the unit radius.
std::vector<ui::Stroke> wheelStrokes(int scrollValue, Point centre, double R);

} // namespace diagnostics::crank
