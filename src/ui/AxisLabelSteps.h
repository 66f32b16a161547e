#pragma once
// Which break points of a chart's floor axis carry a label: at most `most` of them,
// evenly spaced from the first, the last always among them, so the ends of a map are
// always named. A label that would crowd the last one gives way to it.
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

inline std::vector<int> labelledBreakPoints(int count, int most) {
    std::vector<int> at;
    if (count <= 0 || most <= 0) return at;
    if (most == 1 || count == 1) return {1};
    const int step = (count - 1 + most - 2) / (most - 1);
    for (int i = 1; i < count; i += step)
        at.push_back(i);
    if (at.size() > 1 && (count - at.back()) * 2 <= step) at.pop_back();
    at.push_back(count);
    return at;
}

// The share of a floor axis's length the viewer sees: `across` is the cosine of its turn
// away from running across the view, `elevation` (radians) the height of the eye. Turned
// towards the viewer, it still shows its depth on the floor as the eye rises.
inline double floorAxisShownShare(double across, double elevation) {
    const double a = std::min(std::abs(across), 1.0), rise = std::sin(elevation);
    return std::sqrt(a * a + (1 - a * a) * rise * rise);
}

// How many labels a floor axis holds when `share` of its length faces the viewer (the
// cosine of the angle it is turned away by): `most` face on, its two ends seen edge-on.
inline int floorAxisLabelRoom(double share, int most) {
    return std::clamp(int(std::lround(most * std::abs(share))), std::min(2, most), most);
}

} // namespace ui
