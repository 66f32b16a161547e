#pragma once
// What a 3-D map cell shows: its value text and its background under the colour panel's
// schemes, and the verify overlay's deviation from the box. Colours are packed
// r + 256 g + 65536 b; the button face is the system colour, kept symbolic.
#include <QString>
#include <cstdint>
#include <optional>

namespace image {

using PackedColor = uint32_t;
constexpr PackedColor kButtonFace = 0x8000000F;
constexpr PackedColor kWhite = 0xFFFFFF;

constexpr PackedColor rgb(int r, int g, int b) {
    return PackedColor(r) | PackedColor(g) << 8 | PackedColor(b) << 16;
}
constexpr int redOf(PackedColor c) {
    return int(c & 0xFF);
}
constexpr int greenOf(PackedColor c) {
    return int(c >> 8 & 0xFF);
}
constexpr int blueOf(PackedColor c) {
    return int(c >> 16 & 0xFF);
}

// Injection time: 0 ms, 1 + 0.06 b for 1..24 (two decimals), 0.1 b from 25.
QString fuelCellText(uint8_t b);
// 0.2 degrees a unit.
QString ignitionCellText(uint8_t b);

// The schemes' mid point: 12.5 ms as a byte.
constexpr int kMsMid = 125;
PackedColor msColor(uint8_t b, int mid = kMsMid);
// The legend swatches of the scheme's low and high end.
struct Swatches {
    PackedColor low, high;
};
Swatches msSwatches(int mid = kMsMid);
PackedColor greyColor(uint8_t b);
// Duty in per cent of a cell at `rpm`: b / 10 ms for every byte, doubled after the
// truncation for semi-sequential injection.
int dutyPercent(uint8_t b, int rpm, bool sequential);
PackedColor dutyColor(int duty);
Swatches dutySwatches();

// Deviation in per cent of the PC's value `pc` from the box's `bx` (texts read back):
// -999 or 999 where the PC's value is 0.
double deviationPercent(double pc, double bx);
// The overlay's colour at limit `limit`; none where the deviation is 0.
std::optional<PackedColor> deviationColor(double p, int limit);

} // namespace image
