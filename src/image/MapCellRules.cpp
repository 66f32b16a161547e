/*
 * Maps raw cell bytes to display texts and packed background colours, and a percentage of
 * deviation to the overlay's colour. Nothing here keeps state, so the functions can be called in
 * any order. The swatch functions repeat the end values of the colour formulas by hand and must
 * change together with them.
 */
#include "image/MapCellRules.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace image {
namespace {

constexpr int kFirstTenthCode = 25;
constexpr int kDutyMid = 50;
constexpr int kDutyFull = 100;
constexpr double kNoPcValue = 999;

constexpr PackedColor kSmallLean = rgb(160, 255, 255);
constexpr PackedColor kLargeLean = rgb(5, 208, 255);
constexpr PackedColor kSmallRich = rgb(255, 255, 128);
constexpr PackedColor kLargeRich = rgb(255, 224, 0);

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

QString fuelCellText(uint8_t b) {
    if (b == 0) return core::formatNumber(0, QStringLiteral("0.0"));
    // The two scales meet without overlap: 24 reads 2.44 and 25 reads 2.5.
    if (b < kFirstTenthCode) return core::formatNumber(1 + 0.06 * b, QStringLiteral("0.00"));
    return core::formatNumber(0.1 * b, QStringLiteral("0.0"));
}

QString ignitionCellText(uint8_t b) {
    return core::formatNumber(0.2 * b, QStringLiteral("0.0"));
}

PackedColor msColor(uint8_t b, int mid) {
    // Blue fades towards the mid point, red deepens beyond it. With mid 125, byte 0 gives 125,
    // byte 124 gives 249 and byte 125 gives 245 in the two equal channels.
    if (b < mid) return rgb(clampByte(b - mid + 250), clampByte(b - mid + 250), 255);
    return rgb(255, clampByte(mid - b + 245), clampByte(mid - b + 245));
}

Swatches msSwatches(int mid) {
    // These are msColor's results for bytes 0 and 255.
    return {rgb(clampByte(250 - mid), clampByte(250 - mid), 255),
            rgb(255, clampByte(mid - 10), clampByte(mid - 10))};
}

PackedColor greyColor(uint8_t b) {
    const int g = int(core::roundHalfEven(255 - b / 2.0));
    return rgb(g, g, g);
}

int dutyPercent(uint8_t b, int rpm, bool sequential) {
    // Truncating before doubling matters: b = 35 at 3000 rpm is 8.75, so 8, and semi-sequential
    // gives 16, not 17.
    const int duty = int(std::trunc(b / 10.0 * rpm / 1200.0));
    return sequential ? duty : 2 * duty;
}

PackedColor dutyColor(int duty) {
    if (duty < kDutyMid) return rgb(clampByte(154 + 2 * duty), clampByte(154 + 2 * duty), 255);
    if (duty <= kDutyFull) return rgb(255, clampByte(354 - 2 * duty), clampByte(354 - 2 * duty));
    return rgb(255, 0, 0);
}

Swatches dutySwatches() {
    return {rgb(154, 154, 255), rgb(255, 154, 154)};
}

double deviationPercent(double pc, double bx) {
    if (pc != 0) return core::roundHalfEven(100 * (pc - bx) / pc, 1);
    return bx > 0 ? -kNoPcValue : kNoPcValue;
}

std::optional<PackedColor> deviationColor(double p, int limit) {
    if (p == 0) return std::nullopt;
    // A deviation equal to the limit already takes the large colour, on both sides.
    if (p > 0) return p < limit ? kSmallLean : kLargeLean;
    return p > -limit ? kSmallRich : kLargeRich;
}

} // namespace image
