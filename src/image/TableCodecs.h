#pragma once
// The value rules of the tables whose texts need no sensor: the ignition correction
// (byte = 128 + 5 x degrees), the fuel compensation in percent and the PWM duty of
// 0.5 % per unit; each with its cap on a typed text.
#include <QString>
#include <cstdint>
#include <functional>

#include "image/CellCodec.h"

namespace image {

QString ig2ndText(uint8_t byte);
QString ig2ndCap(const QString &text);
uint8_t ig2ndByte(const QString &text);

// Fuel compensation tables in percent; `wide` is the "-100+400%" scale.
struct PercentScale {
    double lower;
    double upper;
};
PercentScale percentScale(bool wide);
QString fuelCompText(uint8_t byte, bool wide);
QString fuelCompCap(const QString &text, bool wide);
uint8_t fuelCompByte(const QString &text, bool wide);
// The codec of a fuel compensation table whose scale `wide` reads when a text is typed.
CellCodec fuelCompCodec(std::function<bool()> wide);

// The lambda table's cap on a typed AFR.
QString lambdaCap(const QString &text);

QString dutyText(uint8_t byte);
// Half-steps round down: 12.3 gives 24.
uint8_t dutyByte(const QString &text);
// A text at or above `max` becomes `max`, one below `min` becomes `min`.
QString capText(const QString &text, double max, double min);

} // namespace image
