/*
 * Converts raw bar values to display text and, for the RPM indicator, typed text back to a bar
 * value. The functions keep no state, so each result depends on its argument alone.
 */
#include "settings/FunctionTexts.h"

#include <algorithm>

#include "core/Numbers.h"

namespace settings {

QString aeThresholdText(int v) {
    return core::formatNumber(v * 5 / 255.0 * 15.26, QStringLiteral("0.00"));
}

QString aeFuelText(int v) {
    return core::formatNumber(v * 0.025, QStringLiteral("0.00"));
}

QString aeRpmText(int v) {
    return core::plainNumber(v * 62.5);
}

QString aeRpmFuelText(int v) {
    return core::plainNumber(v * 100 / 128.0);
}

QString aePulsesTimeText(int v) {
    return core::formatNumber(v / 38.0, QStringLiteral("0.00")) + QStringLiteral(" s@38Hz");
}

QString aeIgnitionText(int v) {
    return core::plainNumber(v * 1.6);
}

// The added 1 keeps the divisor above zero at code 0, which gives 20.0; code 3 gives 5.0.
QString idleFrequencyText(int f) {
    return core::formatNumber(20.0 / (f + 1), QStringLiteral("0.0"));
}

QString rpmIndicatorText(int v) {
    // A 16-bit whole number, as the rev limits compute theirs.
    return QString::number(int16_t(3250 + 50 * v));
}

// Typed 4010 gives 760 / 50 = 15.2, so bar value 15, which displays as 4000. Numbers below 3250
// end at 0, those above 16000 at 255.
int rpmIndicatorValue(const QString &text) {
    const std::optional<double> rpm = core::wholeNumber(text);
    if (!rpm) return 0;
    // The indicator's own rule, 3250 + 50 x value, read backwards to the nearest step.
    return int(std::clamp(core::roundHalfEven((*rpm - 3250) / 50), 0.0, 255.0));
}

std::optional<QString> limitedRpmText(const QString &text) {
    if (text.isEmpty()) return std::nullopt;
    const std::optional<double> v = core::wholeNumber(text);
    const double rpm = v ? core::roundHalfEven(*v) : 0;
    // A number below -32768 also becomes "10000", while smaller negatives pass unchanged.
    if (!v || rpm < -32768 || rpm > 10000) return QStringLiteral("10000");
    return std::nullopt;
}

} // namespace settings
