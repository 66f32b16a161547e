#pragma once
// The PWM maps' rules as pure functions: where each map's 21 points are, the two grid
// layouts (over RPM or over a sensor's voltage), and the value texts and bytes of a
// point: a duty of 0.5 % per unit, or for PWM1 under closed-loop boost control a boost
// target read through the boost sensor at 128 x byte.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "image/TableBlock.h"
#include "image/TableCodecs.h"

namespace mainwin::pwm {

constexpr int kMaps = image::kPwmMaps;
constexpr int kPoints = image::kTableRows;
// The load list entry that lays a map out over RPM.
constexpr int kRpmEntry = 7;

// First image byte of map k (1..4).
constexpr int mapBase(int k) {
    return image::pwmMapFirst(k);
}

struct GridShape {
    int cols;
    int width;
    int height;
    std::array<int, 3> colWidths;
    int fixedCols;
    int valueCol;
};
GridShape gridShape(bool rpm);

using image::capText;
using image::dutyByte;
using image::dutyText;
// Empty where the sensor has no conversion.
QString boostText(int sensor, uint8_t byte);
// Empty for a text without a digit or a sensor without a reverse: the byte then stays.
std::optional<uint8_t> boostByte(int sensor, const QString &text);

} // namespace mainwin::pwm
