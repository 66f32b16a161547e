/*
 * Turns four raw levels into the geometry and lit state of nine cells. Sorted levels give the band
 * edges, while the original on/off order decides which bands are lit.
 */
#include "settings/DigitalChart.h"

#include <algorithm>

namespace settings {
namespace {

constexpr double kLeft = 120, kRight = 1200, kTop = 240, kBottom = 1320;
constexpr double kOverlap = 15;
// 1080 twips over 255 steps, about 4.24 twips per level.
constexpr double kPerLevel = (kRight - kLeft) / 255;

double xOf(int level) {
    return kLeft + level * kPerLevel;
}
double yOf(int level) {
    // Y grows downwards: level 0 lies at 1320, level 255 at 240.
    return kBottom - level * kPerLevel;
}

} // namespace

DigitalChart digitalChart(int rpmOn, int rpmOff, int analogOn, int analogOff) {
    DigitalChart c{};
    c.xL = xOf(std::min(rpmOn, rpmOff));
    c.xR = xOf(std::max(rpmOn, rpmOff));
    c.yT = yOf(std::max(analogOn, analogOff));
    c.yB = yOf(std::min(analogOn, analogOff));
    const bool middleColumn = rpmOff >= rpmOn;
    const bool middleRow = analogOff >= analogOn;
    const double left[3] = {kLeft, c.xL, c.xR};
    const double width[3] = {c.xL - kLeft, c.xR - c.xL, kRight - c.xR};
    // Rows from the bottom.
    const double top[3] = {c.yB, c.yT, kTop};
    const double height[3] = {kBottom - c.yB, c.yB - c.yT, c.yT - kTop};
    for (int k = 0; k < 9; ++k) {
        const int column = k % 3, row = k / 3;
        // With ON 100 and OFF 200 only column 1 is lit; swapped, columns 0 and 2.
        const bool litColumn = (column == 1) == middleColumn;
        const bool litRow = (row == 1) == middleRow;
        c.cells[size_t(k)] = {left[column], top[row], width[column] + kOverlap, height[row] + kOverlap,
                              litColumn && litRow};
    }
    return c;
}

} // namespace settings
