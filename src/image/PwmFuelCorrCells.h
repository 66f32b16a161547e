#pragma once
// The PWM2 idle-air fuel-correction table: a map block of one column and five rows at
// byte 46. A row's duty break-point is the running sum of its steps (capped at 255)
// in per cent of 255; its correction is 0.2 ms per unit around byte 128.
#include <QString>
#include <array>
#include <cstdint>

#include "image/MapBlock.h"

namespace image::pwm2 {

constexpr int kRows = 5;
// The table's corrections run from -25.4 to +25.4 ms as typed.
constexpr double kLimit = 25.4;

// The block at its fixed place and size, whatever its count bytes hold.
MapBlock block();
// Whether the image's layout has the table (a block without its place would edit
// settings bytes).
bool placed();

// The steps with every one that is not 0 or a power of two rounded down to one, and
// the duty text of each row.
struct DutyAxis {
    std::array<uint8_t, kRows> steps{};
    std::array<QString, kRows> texts;
    bool corrected = false;
};
DutyAxis dutyAxis(const std::array<uint8_t, kRows> &steps);

QString correctionText(uint8_t byte);
// A typed text beyond the limits becomes the limit.
QString correctionCap(const QString &text);
// The byte a typed text stands for (the text capped first); no number gives 128.
uint8_t correctionByte(const QString &text);

} // namespace image::pwm2
