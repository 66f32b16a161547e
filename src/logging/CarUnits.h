#pragma once
// The car-settings window's arithmetic: its unit options as the texts the log settings
// keep, the speed and weight conversions of a unit change and the gearing calculator.
#include <QString>
#include <QStringList>
#include <optional>

namespace logging {

// The options' texts in the order of their buttons ("km/h", "mph", "m/s" and so on).
enum class CarUnit { Speed, Weight, Torque };
const QStringList &carUnitTexts(CarUnit unit);
// The option a stored unit text stands for; another text (letter case counts) none.
std::optional<int> carUnitOption(CarUnit unit, const QString &text);

// The unit a calculated signal ("POW", "TRQ", "SPE", "ACC") is calculated in: hp, the
// chosen torque unit, the chosen speed unit, m/s2. Empty for another code, or for an
// option of which none is chosen.
QString calculatedSignalUnit(const QString &code, int speedOption, int torqueOption);
bool isCalculatedSignal(const QString &code);

// The factor from one speed option to another (0 km/h, 1 mph, 2 m/s).
double speedFactor(int from, int to);
// A gearing as its box shows it: two decimals, as the calculator and the design's
// figures have them, so it fits its box.
QString gearingText(double gearing);
// A gearing box after a speed-unit change: its leading number times the factor, shown as
// `gearingText` shows it.
QString convertGearing(const QString &box, int from, int to);
// The weight box after a change to lbs (or back to kg): a whole number; nothing for a
// text that is no number or a result beyond 16 bits.
std::optional<QString> convertWeight(const QString &box, bool toLbs);
// The calculator: speed per 1000 rpm from the speed and RPM boxes, two decimals; nothing
// when the RPM rounds to 0 or either value lies beyond 16 bits.
std::optional<QString> gearingFromSpeed(const QString &speed, const QString &rpm);
// Why the calculator gives nothing for these boxes; empty when it gives a gearing.
QString gearingRefusal(const QString &speed, const QString &rpm);

} // namespace logging
