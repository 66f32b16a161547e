#include "logwin/DisplayLayout.h"

#include <algorithm>
#include <cmath>

namespace logwin {
namespace {

constexpr double kSmallestFont = 5;
// Room the window keeps beside and below the gauges, and twips per point of a line.
constexpr double kSideRoom = 750, kWidthPerPoint = 110;
constexpr double kBottomRoom = 850, kLinePerPoint = 27;
// The bar lies below the line's texts, a quarter of a line high, and the next line's
// value (a fifth of a line above its name) starts below the bar: no caption is printed
// across a bar.
constexpr double kBarShare = 0.25, kValueRise = 0.2;
// The name is four characters of 12 points, 1.8 twips wide each, per point of its font.
constexpr double kNameWidthPerPoint = 4 * 12 * 1.8;
constexpr int kGap = 50;

int twips(double v) {
    return int(std::nearbyint(v));
}

} // namespace

GaugeLayout layOutGauges(int width, int height, int n) {
    GaugeLayout out;
    if (n <= 0) return out;
    const double f = std::max(
        kSmallestFont, std::min((width - kSideRoom) / kWidthPerPoint,
                                (height - kBottomRoom) / n / kLinePerPoint / (1 + kBarShare + kValueRise)));
    const double h = kLinePerPoint * f;
    out.valueFont = f;
    out.nameFont = f / 2;
    out.rowHeight = h;
    int nameTop = twips(kValueRise * h);
    for (int g = 0; g < n; ++g) {
        GaugeLine line;
        line.name = {0, nameTop, twips(kNameWidthPerPoint * out.nameFont), twips(h)};
        const int valueLeft = line.name.width + kGap;
        const int valueWidth = width - valueLeft - kGap;
        line.valueWidthSet = valueWidth > 0;
        const int rise = twips(kValueRise * h);
        line.value = {valueLeft, nameTop - rise, line.valueWidthSet ? valueWidth : 0, twips(h)};
        const int barHeight = twips(kBarShare * h);
        line.bar = {0, line.name.top + line.name.height, 0, barHeight};
        out.lines.push_back(line);
        nameTop = line.bar.top + barHeight + kGap + rise;
    }
    return out;
}

ButtonPlace startStopPlace(int width, int height) {
    return {width - 2400, height - 1200};
}

} // namespace logwin
