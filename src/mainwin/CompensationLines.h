#pragma once
// The two load-dependent compensations of the main window as numbers: the text of a
// load-level bar, the load range of a chart and the four points of its line. Pure:
// the views only draw what these give.
#include <QString>
#include <array>
#include <optional>

namespace mainwin {

inline constexpr int kRpmSlot = 99;

struct LevelText {
    QString text;
    QString unit;
};
// What a level bar at byte value `v` shows for the load in `slot`; nothing when the
// slot has no sensor or its definition cannot convert.
std::optional<LevelText> levelText(int slot, int v);

struct LoadRange {
    double low = 0, high = 0;
};
// The x axis of a compensation chart: RPM 0..10000, a sensor from its value at raw 0
// to that at raw 32640, always running upwards.
std::optional<LoadRange> loadRange(int slot);

struct LinePoint {
    double x = 0, y = 0;
    bool operator==(const LinePoint &) const = default;
};
// Flat at the low value below the low level, flat at the high value above the high
// level, straight between.
std::array<LinePoint, 4> compensationLine(const LoadRange &range, double lowLevel, double lowValue,
                                          double highLevel, double highValue);

} // namespace mainwin
