/*
 * Turns sensor values into bar positions and widths in twips, and a number of decimals into a
 * format text. The gauge widths pass through quotient(), which fails on a useless divisor, then
 * nonNegative(), which drops widths below zero. twips() comes last for these and for the trim bar,
 * so rounding and the integer limit are handled in one place.
 */
#include "logging/LiveBars.h"

#include <cmath>
#include <limits>

#include "core/Failure.h"
#include "core/Numbers.h"
#include "logging/LogTable.h"

namespace logging {
namespace {

constexpr int kTrimCentre = 1000;
constexpr double kTrimFullScale = 25;
// More decimals than any display shows: a stored value this large is a broken table.
constexpr double kMostDecimals = 30;

// Division as the bars need it: a zero or unusable divisor is a failure, not infinity.
double quotient(double a, double b) {
    if (b == 0 || !std::isfinite(b)) core::fail(core::kDivisionByZero);
    return a / b;
}

// The sign is tested before rounding: -0.4 gives no bar, while 0.4 gives a bar of width 0. NaN
// passes this test and fails in twips().
std::optional<int> nonNegative(double w) {
    if (w < 0) return std::nullopt;
    return twips(w);
}

} // namespace

QString createFormat(double decimals) {
    // Written as a negated test so that NaN gives "0" as well.
    if (!(decimals > 0)) return QStringLiteral("0");
    if (decimals > kMostDecimals) core::fail(core::kOverflow);
    const int n = int(core::roundHalfEven(decimals));
    // A value such as 0.4 passes the first test but rounds to 0, and must not leave "0." without
    // digits.
    return n > 0 ? QStringLiteral("0.") + QString(n, QLatin1Char('0')) : QStringLiteral("0");
}

QString createFormat(const QString &decimals) {
    const std::optional<double> n = core::wholeNumber(decimals);
    if (!n) core::fail(core::kTypeMismatch);
    return createFormat(*n);
}

std::optional<int> scaledBar(double v, double bottom, double scale, double full) {
    return nonNegative(quotient(v - bottom, scale) * full);
}

CentredBar fuelTrimBar(double trimPercent) {
    // A trim of -12.5 gives a width of 500 and a left edge of 500, so the bar ends at the centre.
    const int width = twips(std::fabs(trimPercent) / kTrimFullScale * kTrimCentre);
    if (trimPercent >= 0) return {kTrimCentre, width, QColor(255, 192, 192)};
    return {kTrimCentre - width, width, QColor(192, 192, 255)};
}

std::optional<GaugeBar> gaugeBar(const QString &kind, double v, const SensorAt &sensorAt, double maxHp,
                                 double fullWidth) {
    const auto widthOnly = [](std::optional<int> w) -> std::optional<GaugeBar> {
        if (!w) return std::nullopt;
        return GaugeBar{std::nullopt, *w};
    };
    if (kind == QLatin1String("L2C")) {
        // With a span of 200, v = -50 and a full width of 2000, the width is 250 and the left edge
        // 1000 - 250 = 750.
        const double span = sensorAt(32767) - sensorAt(32768);
        const std::optional<int> w = nonNegative(quotient(std::fabs(v), span) * fullWidth / 2);
        if (!w) return std::nullopt;
        const int centre = twips(fullWidth / 2);
        return GaugeBar{v >= 0 ? centre : centre - *w, *w};
    }
    if (kind == QLatin1String("LIN") || kind == QLatin1String("Lin") || kind == QLatin1String("Tab") ||
        kind == QLatin1String("TAB")) {
        // A sensor may fall as its raw word rises. Ordering the two ends keeps the scale positive;
        // equal ends fail in quotient().
        const double lo = sensorAt(0), hi = sensorAt(32767);
        const double a = std::min(lo, hi), b = std::max(lo, hi);
        const std::optional<int> w = scaledBar(v, a, b - a, fullWidth);
        if (!w) return std::nullopt;
        return GaugeBar{0, *w};
    }
    if (kind == QLatin1String("POW") || kind == QLatin1String("TRQ"))
        return widthOnly(scaledBar(v, 0, maxHp, fullWidth));
    if (kind == QLatin1String("SPE")) return widthOnly(scaledBar(v, 0, 320, fullWidth));
    if (kind == QLatin1String("ACC")) return widthOnly(scaledBar(v, 0, 3, fullWidth));
    // Kinds not matched above end here, full at 1.2: v = 0.6 fills half the width.
    return widthOnly(scaledBar(v, 0, 1.2, fullWidth));
}

bool isSignalCode(const QString &sensorId) {
    for (const QChar c : {QLatin1Char('S'), QLatin1Char('A'), QLatin1Char('T'), QLatin1Char('P')})
        if (sensorId.contains(c)) return true;
    return false;
}

double cellNumber(double cell) {
    return isEmptyCell(cell) ? 0 : cell;
}

int twips(double v) {
    // The negated test also catches NaN. It must come before the cast, which is undefined for a
    // value int cannot hold.
    if (!(std::fabs(v) <= double(std::numeric_limits<int>::max()))) core::fail(core::kOverflow);
    return int(std::nearbyint(v));
}

} // namespace logging
