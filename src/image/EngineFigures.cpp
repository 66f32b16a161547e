/*
 * Computes the figures of the fuel calculator and words them for display. updateAirPower has to
 * run before updateFuelPower, whose pulse length depends on airHp, and analysis then reads what
 * both left in EngineFigures. Steps that fail yield an empty optional and skip their assignment,
 * so an older figure can feed the steps after it. The two power figures are the exception, as they
 * are set to 0 first.
 */
#include "image/EngineFigures.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/Numbers.h"

namespace image::autosetup {
namespace {

using core::numberValue;

// A 16-bit figure: rounded half to even; nothing beyond the range (the step then
// leaves its figure alone).
std::optional<int16_t> whole16(double v) {
    // NaN would slip through both range comparisons below, and casting it to an integer is
    // undefined.
    if (!std::isfinite(v)) return std::nullopt;
    const double r = core::roundHalfEven(v);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(r);
}

// The injector count and size: a whole number read from the whole text.
std::optional<int16_t> wholeInput(const QString &text) {
    const std::optional<double> v = core::wholeNumber(text);
    if (!v) return std::nullopt;
    return whole16(*v);
}

std::optional<double> finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Division that fails on a zero divisor, as the figures' steps do.
std::optional<double> over(double a, double b) {
    if (b == 0) return std::nullopt;
    return finite(a / b);
}

} // namespace

void updateAirPower(const FuelCalcInputs &in, EngineFigures &f) {
    f.airHp = 0;
    if (in.ve[3].isEmpty() || in.volume.isEmpty() || in.maxMap.isEmpty()) return;
    // Uses the fourth rpm point. The defaults give 75 x 1.7 / 100 x 2300 / 2 / 1000 x 6500 / 60 x
    // 1.0 = 158.8, stored as 159.
    const double hp = numberValue(in.ve[3]) * 1.7 / 100 * numberValue(in.volume) / 2 / 1000 *
                      numberValue(in.rpm[3]) / 60 * numberValue(in.maxMap);
    if (const auto v = whole16(hp)) f.airHp = *v;
}

void updateFuelPower(const FuelCalcInputs &in, EngineFigures &f) {
    f.fuelHp = 0;
    if (in.injectors.isEmpty() || in.injectorSize.isEmpty() || in.lambda.isEmpty()) return;
    const double k = in.e85 ? 1.3 : 1.0;
    const double offset = numberValue(in.injectorOffset);
    const double r3 = numberValue(in.rpm[3]);
    const auto n = wholeInput(in.injectors);
    const auto q = wholeInput(in.injectorSize);
    // When either text is no usable number, fuelCapacity keeps its earlier value and the steps
    // below go on with that.
    if (n && q) {
        // The product is 16-bit: a capacity beyond it is not computed.
        const int product = int(*n) * int(*q);
        if (product >= std::numeric_limits<int16_t>::min() &&
            product <= std::numeric_limits<int16_t>::max()) {
            const double p = numberValue(in.fuelPressure);
            // With the defaults 1200 x 1 / 500 x 100 x 1 / 1 gives 240; pressure counts by its
            // square root relative to 3, and E85 divides the result by 1.3.
            if (const auto v = whole16(product * numberValue(in.lambda) / 500 * 100 * std::sqrt(p / 3) / k))
                f.fuelCapacity = *v;
        }
    }
    if (const auto window = over(6000, r3)) {
        // At 6500 rpm the window is 6000 / 6500 x 20 = 18.46; less the 1.2 offset, a capacity of
        // 240 gives 224.4, stored as 224.
        if (const auto v = whole16(f.fuelCapacity * (*window * 20 - offset) / 6000 * r3 / 20)) f.fuelHp = *v;
    }
    // A fuelHp of 0 stops here and leaves the earlier pulse, which the reachable rpm below still
    // uses. Otherwise 159 / 224 x 6000 / 6500 x 20 rounds to 13.1, or 6.55 when semi-sequential.
    if (const auto ratio = over(f.airHp, f.fuelHp))
        if (const auto cycle = over(*ratio * 6000, r3)) {
            const double pulse = core::roundHalfEven(*cycle * 20, 2);
            f.pulseAtMaxMap = in.sequential ? pulse : pulse / 2;
        }
    // The opening time is added back first: 20 / (13.1 + 1.2) x 6000 gives 8392 rpm.
    if (const auto share = over(in.sequential ? 20 : 10, f.pulseAtMaxMap + offset))
        if (const auto v = whole16(*share * 6000)) f.reachableRpm = *v;
}

Analysis analysis(const EngineFigures &f, const FuelCalcInputs &in) {
    Analysis a;
    a.airHp = QString::number(f.airHp) + QStringLiteral("hp");
    a.fuelCaption = QStringLiteral("The fuel is enough for: ");
    a.fuelHp = QString::number(f.fuelHp) + QStringLiteral("hp");
    a.pulseCaption = QStringLiteral("Max fuel pulse length at max MAP: ");
    const double offset = numberValue(in.injectorOffset);
    a.pulseValue =
        core::plainNumber(core::roundHalfEven(f.pulseAtMaxMap + offset, 1)) + QStringLiteral(" ms");

    // The last rpm point is the target here, whereas the power figures are taken at the fourth.
    const double rmax = numberValue(in.rpm[4]);
    // A shortfall that cannot be computed counts as 0.
    const double fuelShort = over(100.0 * (f.airHp - f.fuelHp), f.airHp).value_or(0);
    const double s = core::roundHalfEven(fuelShort);
    const auto reach = over(f.reachableRpm, rmax);
    // The part of the target rpm that is out of reach: 5600 of 7000 gives 20. A target of 0 has no
    // ratio and counts as no shortfall.
    const double t = reach ? core::roundHalfEven((1 - *reach) * 100) : 0;
    const QString percentS = core::plainNumber(s) + QStringLiteral("%");
    const QString percentT = core::plainNumber(t) + QStringLiteral("%");
    const QString notEnough = QStringLiteral("Not enough fuel capacity by: ");
    // The injectors keep up beyond the target rpm yet fuel less power than the air supports, so
    // the power shortfall is shown and the pulse lines are blanked.
    if (rmax < f.reachableRpm && s > 0) {
        a.underCaption = notEnough;
        a.underValue = percentS;
        a.pulseCaption.clear();
        a.pulseValue.clear();
    } else if (rmax > f.reachableRpm) {
        a.underCaption = notEnough;
        a.underValue = s > 0 ? percentT + QStringLiteral("/") + percentS : percentT;
        a.pulseCaption = QStringLiteral("You can only rev to: ");
        a.pulseValue = QString::number(f.reachableRpm) + QStringLiteral(" rpm");
    }
    return a;
}

std::array<QString, 5> increasingRpmPoints(std::array<QString, 5> rpm) {
    // Each pair sees the correction made just before it, so a change carries on: 800, 700, 700
    // becomes 800, 801, 802.
    for (size_t i = 0; i + 1 < rpm.size(); ++i) {
        if (numberValue(rpm[i]) < numberValue(rpm[i + 1])) continue;
        if (const std::optional<double> v = core::wholeNumber(rpm[i])) rpm[i + 1] = core::plainNumber(*v + 1);
    }
    return rpm;
}

bool decimalPoint(QString &text) {
    if (!text.contains(QLatin1Char(','))) return false;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return true;
}

} // namespace image::autosetup
