/*
 * Does the unit arithmetic of the car settings on box texts and option numbers, keeping no state
 * of its own. An option number is a place in one of the fixed text lists, and the speed options
 * also index the conversion table. Conversions parse a text, compute in double, round and format
 * the result again. Where a result must fit 16 bits or a division could fail, an empty optional
 * tells the caller to expect no new text.
 */
#include "logging/CarUnits.h"

#include <QStringList>
#include <array>
#include <cmath>

#include "core/Numbers.h"

namespace logging {
namespace {

constexpr double kKmhPerMs = 3.6;
constexpr double kMphPerMs = 2.237;
constexpr double kLbsPerKg = 2.205;

// Callers test before narrowing or dividing; a NaN fails both comparisons and is refused too.
bool fitsSixteenBits(double v) {
    return v >= -32768 && v <= 32767;
}

} // namespace

const QStringList &carUnitTexts(CarUnit unit) {
    // The order is part of the contract: carUnitOption returns these positions, and speedFactor's
    // table follows the speed list.
    static const QStringList speed{"km/h", "mph", "m/s"}, weight{"kg", "lbs"}, torque{"Nm", "ft-lbs"};
    switch (unit) {
    case CarUnit::Speed:
        return speed;
    case CarUnit::Weight:
        return weight;
    case CarUnit::Torque:
        break;
    }
    return torque;
}

std::optional<int> carUnitOption(CarUnit unit, const QString &text) {
    const int i = static_cast<int>(carUnitTexts(unit).indexOf(text));
    if (i < 0) return std::nullopt;
    return i;
}

QString calculatedSignalUnit(const QString &code, int speedOption, int torqueOption) {
    if (code == QLatin1String("POW")) return QStringLiteral("hp");
    if (code == QLatin1String("ACC")) return QStringLiteral("m/s2");
    // QStringList::value returns an empty string for an index outside the list, which covers
    // option -1.
    if (code == QLatin1String("SPE")) return carUnitTexts(CarUnit::Speed).value(speedOption);
    if (code == QLatin1String("TRQ")) return carUnitTexts(CarUnit::Torque).value(torqueOption);
    return {};
}

bool isCalculatedSignal(const QString &code) {
    for (const char *c : {"POW", "TRQ", "SPE", "ACC"})
        if (code == QLatin1String(c)) return true;
    return false;
}

double speedFactor(int from, int to) {
    // Each unit per m/s; the way through m/s keeps the window's own constants.
    static constexpr std::array<double, 3> perMs{kKmhPerMs, kMphPerMs, 1.0};
    // An unknown option on either side gives factor 1.0, so the number is left unscaled and the
    // table is not read out of range.
    if (from < 0 || from > 2 || to < 0 || to > 2 || from == to) return 1.0;
    // From km/h to mph this is 1 / 3.6 * 2.237, about 0.6214.
    return 1.0 / perMs[size_t(from)] * perMs[size_t(to)];
}

QString gearingText(double gearing) {
    return core::plainNumber(core::roundHalfEven(gearing, 2));
}

QString convertGearing(const QString &box, int from, int to) {
    // Each change rounds to two decimals, so a round trip can drift: 26.72 km/h becomes 16.6 mph,
    // and that converts back to 26.71.
    return gearingText(speedFactor(from, to) * core::numberValue(box));
}

std::optional<QString> convertWeight(const QString &box, bool toLbs) {
    const std::optional<double> weight = core::wholeNumber(box);
    if (!weight) return std::nullopt;
    const double converted = core::roundHalfEven(toLbs ? *weight * kLbsPerKg : *weight / kLbsPerKg);
    // The limit applies to the converted value: 1000 kg gives 2205 lbs, but 14861 kg would give
    // more than 32767 and is refused.
    if (!fitsSixteenBits(converted)) return std::nullopt;
    return QString::number(static_cast<int>(converted));
}

std::optional<QString> gearingFromSpeed(const QString &speed, const QString &rpm) {
    const double s = core::roundHalfEven(core::numberValue(speed));
    const double r = core::roundHalfEven(core::numberValue(rpm));
    // Tests the rounded RPM, so 0.5, which rounds to 0, is refused before the division.
    if (!fitsSixteenBits(s) || !fitsSixteenBits(r) || r == 0) return std::nullopt;
    // A speed of 100 at 3000 RPM gives 33.33.
    return core::plainNumber(core::roundHalfEven(s / r * 1000, 2));
}

// Repeats the rounding and tests of gearingFromSpeed; change both together, or a refused
// calculation could come back without its reason.
QString gearingRefusal(const QString &speed, const QString &rpm) {
    const double s = core::roundHalfEven(core::numberValue(speed));
    const double r = core::roundHalfEven(core::numberValue(rpm));
    const QString nothing = QStringLiteral("No gearing was calculated: ");
    if (!fitsSixteenBits(s) || !fitsSixteenBits(r))
        return nothing + "the speed and the RPM must each lie between -32768 and 32767.";
    if (r == 0)
        return nothing +
               "the RPM at the specified speed reads as 0, and the gearing is the speed per 1000 RPM.";
    return {};
}

} // namespace logging
