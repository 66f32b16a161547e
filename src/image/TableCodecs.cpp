/*
 * Converts between image bytes and cell texts for tables whose scale is a fixed linear rule. The
 * caps return a text within the limits as it was typed and replace it only at or beyond them. The
 * ignition and fuel conversions cap the text themselves before computing the byte.
 */
#include "image/TableCodecs.h"

#include "core/Numbers.h"

namespace image {
namespace {

// The limits are the ends of the byte: -25.6 * 5 + 128 = 0 and 25.4 * 5 + 128 = 255.
constexpr double kIg2ndCodecMax = 25.4;
constexpr double kIg2ndCodecMin = -25.6;
constexpr double kIg2ndCodecFactor = 5;
constexpr double kIg2ndCodecOffset = 128;
constexpr double kLambdaCodecCap = 100;
constexpr double kDutyPercentPerUnit = 0.5;

} // namespace

QString ig2ndText(uint8_t byte) {
    return core::formatNumber((byte - kIg2ndCodecOffset) / kIg2ndCodecFactor, QStringLiteral("0.0"));
}

QString ig2ndCap(const QString &text) {
    QString capped = text;
    if (core::Comma_val(capped) > kIg2ndCodecMax) capped = core::plainNumber(kIg2ndCodecMax);
    if (core::Comma_val(capped) < kIg2ndCodecMin) capped = core::plainNumber(kIg2ndCodecMin);
    return capped;
}

uint8_t ig2ndByte(const QString &text) {
    return core::byte_chk(core::Comma_val(ig2ndCap(text)) * kIg2ndCodecFactor + kIg2ndCodecOffset);
}

// Each upper limit is the value of byte 255: 2 * 255 - 100 = 410 wide, 255 - 100 = 155 narrow.
PercentScale percentScale(bool wide) {
    return wide ? PercentScale{-100, 410} : PercentScale{-100, 155};
}

QString fuelCompText(uint8_t byte, bool wide) {
    return core::formatNumber(wide ? 2.0 * byte - 100 : byte - 100.0, QStringLiteral("0"));
}

QString fuelCompCap(const QString &text, bool wide) {
    const PercentScale scale = percentScale(wide);
    QString capped = text;
    if (core::Comma_val(capped) >= scale.upper) capped = core::plainNumber(scale.upper);
    if (core::Comma_val(capped) < scale.lower) capped = core::plainNumber(scale.lower);
    return capped;
}

// `wide` must match the scale the text was typed for: 50 % is byte 75 wide but 150 narrow.
uint8_t fuelCompByte(const QString &text, bool wide) {
    const double p = core::val_chk(fuelCompCap(text, wide));
    return core::byte_chk(wide ? (p + 100) / 2 : p + 100);
}

// Both lambdas keep a copy of `wide` and call it at each use, so whatever it refers to must live
// as long as the codec.
CellCodec fuelCompCodec(std::function<bool()> wide) {
    CellCodec codec;
    codec.byte = [wide](const QString &t) -> std::optional<uint8_t> { return fuelCompByte(t, wide()); };
    codec.cap = [wide](const QString &t) { return fuelCompCap(t, wide()); };
    return codec;
}

// Only the upper side is limited; a lower text passes unchanged.
QString lambdaCap(const QString &text) {
    return core::Comma_val(text) >= kLambdaCodecCap ? core::plainNumber(kLambdaCodecCap) : text;
}

QString dutyText(uint8_t byte) {
    return core::formatNumber(byte * kDutyPercentPerUnit, QStringLiteral("0.0"));
}

uint8_t dutyByte(const QString &text) {
    return core::byte_chk(core::val_chk(text) / kDutyPercentPerUnit);
}

// The lower limit is tested on the result of the upper one, so `min` wins if the two ever cross.
QString capText(const QString &text, double max, double min) {
    QString capped = text;
    if (core::Comma_val(capped) >= max) capped = core::plainNumber(max);
    if (core::Comma_val(capped) < min) capped = core::plainNumber(min);
    return capped;
}

} // namespace image
