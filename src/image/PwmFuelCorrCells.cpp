/*
 * Converts the bytes of a one-column block to texts, and typed corrections back to bytes. Step
 * bytes become a running duty axis. Correction bytes count units of 0.2 around 128, so 138 reads
 * 2.0 and 123 reads -1.0.
 */
#include "image/PwmFuelCorrCells.h"

#include "core/Context.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"

namespace image::pwm2 {
namespace {

constexpr int kCapped = 255;
constexpr double kNoCorrection = 128;
constexpr double kUnitsPerMs = 5;

} // namespace

MapBlock block() {
    return {int(byteDefinitions().PWM2_fuel_corr_base), 1, kRows};
}

bool placed() {
    // A base of 0 or below means that the block has no place in the image.
    return block().base > 0;
}

DutyAxis dutyAxis(const std::array<uint8_t, kRows> &steps) {
    DutyAxis axis;
    int sum = 0;
    for (size_t r = 0; r < steps.size(); ++r) {
        const uint8_t step = repairedStep(steps[r]);
        // Stays true once a single step has needed repair.
        axis.corrected = axis.corrected || step != steps[r];
        axis.steps[r] = step;
        // The steps add up and stop at 255, which reads 100.0; a sum of 51 reads 20.0.
        sum = std::min(sum + step, kCapped);
        axis.texts[r] = core::formatNumber(sum * 100.0 / kCapped, QStringLiteral("0.0"));
    }
    return axis;
}

QString correctionText(uint8_t byte) {
    return core::formatNumber((byte - kNoCorrection) / kUnitsPerMs, QStringLiteral("0.0"));
}

QString correctionCap(const QString &text) {
    QString capped = text;
    if (core::Comma_val(capped) >= kLimit) capped = core::plainNumber(kLimit);
    if (core::Comma_val(capped) < -kLimit) capped = core::plainNumber(-kLimit);
    return capped;
}

uint8_t correctionByte(const QString &text) {
    return core::byte_chk(kNoCorrection + kUnitsPerMs * core::val_chk(correctionCap(text)));
}

} // namespace image::pwm2
