/*
 * Does the arithmetic of the tools that edit a 2-D table, without touching the image. The visible
 * tabs give a table with its first byte and row count, the grid selection gives the image bytes,
 * and a tool's function then computes one new byte at a time. An empty result means there is
 * nothing to store for that row.
 */
#include "image/TableTools2D.h"

#include <algorithm>

#include "core/Numbers.h"

namespace image::tools2d {

namespace {
constexpr int kIgnitionTab = 1, kFuelTab = 2, kPwmTab = 3;
constexpr int kTableRows = 21, kLambdaRows = 17;
constexpr int kPwmFirst = 896;
} // namespace

std::optional<Target> target(const VisibleTabs &tabs, int fuelRpmRows, int pwmRows) {
    switch (tabs.main) {
    case kIgnitionTab:
        if (tabs.ignition == 1) return Target{Table::IgnitionComp, 191, kTableRows};
        break;
    case kFuelTab:
        if (tabs.fuel == 1) return Target{Table::FuelMap, 100, kTableRows};
        if (tabs.fuel == 2) return Target{Table::FuelRpm, 133, fuelRpmRows};
        if (tabs.fuel == 4) return Target{Table::Lambda, 154, kLambdaRows};
        break;
    case kPwmTab: {
        // "PWM1 comp." (1) sits between the first map's page and the others'.
        if (tabs.pwm < 0 || tabs.pwm == 1 || tabs.pwm > 4) break;
        // Page 0 is map 1, while pages 2..4 carry their own map number: page 3 starts at 896 + 21
        // * 2 = 938.
        const int map = tabs.pwm == 0 ? 1 : tabs.pwm;
        return Target{Table::Pwm, kPwmFirst + kTableRows * (map - 1), pwmRows, map};
    }
    default:
        break;
    }
    return std::nullopt;
}

Selection selection(int row, int rowSel) {
    return {std::min(row, rowSel), std::max(row, rowSel)};
}

std::vector<int> selectedBytes(const Target &t, const Selection &s) {
    std::vector<int> bytes;
    // Grid row 0 is cut off: rows 0..3 of a table at byte 100 give 100, 101 and 102.
    for (int i = std::max(1, s.first); i <= std::min(t.rows, s.last); ++i)
        bytes.push_back(t.first + i - 1);
    return bytes;
}

std::optional<uint8_t> stepped(uint8_t byte, int direction) {
    // The sum is an int, so 255 + 1 is seen as 256 and refused instead of wrapping to 0.
    const int v = byte + direction;
    if (v < 0 || v > 255) return std::nullopt;
    return uint8_t(v);
}

// The anchor row keeps its byte. With rows 4..7 selected, byte 100 in row 6 becomes 102 with
// Steep, 98 with Flat and 101 with SteepL. `row` must lie in the selection, or the offset changes
// sign.
uint8_t ramped(Ramp ramp, uint8_t byte, int row, const Selection &s) {
    const bool fromFirst = ramp == Ramp::Steep || ramp == Ramp::Flat;
    const bool up = ramp == Ramp::Steep || ramp == Ramp::SteepL;
    const int offset = fromFirst ? row - s.first : s.last - row;
    return core::byte_chk(double(byte + (up ? offset : -offset)));
}

// The zero byte stays put: about 128, 50 % turns 148 into 138.
uint8_t scaledAbout(uint8_t byte, double percent, int zero) {
    return core::byte_chk(percent * double(byte - zero) / 100 + zero);
}

uint8_t scaledDuty(uint8_t byte, double percent) {
    // Rounding comes first: 50 % of 5 is 2.5 and gives 2, 50 % of 7 is 3.5 and gives 4.
    return core::byte_chk(core::roundHalfEven(percent * byte / 100));
}

// Both bytes stand for 0 %: 2 * 50 - 100 and 100 - 100.
int fuelZero(bool wide) {
    return wide ? 50 : 100;
}

std::optional<uint8_t> sensorByte(const Reverse &reverse, double value) {
    const std::optional<int> units = reverse(value);
    if (!units || *units < 0 || *units > 255) return std::nullopt;
    return uint8_t(*units);
}

uint8_t linearByte(double value, double factor, double offsetExtra, double offset) {
    return core::byte_chk(value * factor + offsetExtra + offset);
}

std::optional<uint8_t> fuelCompSet(double value, int function, bool wide) {
    if (function != 1) return std::nullopt;
    return core::byte_chk(wide ? (value + 100) / 2 : value + 100);
}

uint8_t dutySet(double value) {
    return core::byte_chk(2 * value);
}

// Unlike sensorByte(), units beyond the byte are clamped: 300 gives 255 here and nothing there.
std::optional<uint8_t> boostSet(const Reverse &reverse, double value) {
    const std::optional<int> units = reverse(value);
    if (!units) return std::nullopt;
    return core::byte_chk(double(*units));
}

} // namespace image::tools2d
