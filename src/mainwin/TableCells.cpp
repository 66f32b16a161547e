/*
 * Turns table row numbers, raw sensor counts and typed lambda texts into what the 2-D tables show
 * or store. Axis helpers are plain arithmetic on 1-based rows; sensor helpers look the sensor up
 * in the open project's log on each call, so results follow the loaded project. An empty text or
 * optional means there is nothing to show or write.
 */
#include "mainwin/TableCells.h"

#include "core/Numbers.h"
#include "logging/SensorConversion.h"
#include "project/ProjectDocument.h"

namespace mainwin::tables {
namespace {

// The converted value, unrounded where the sensor's decimals are unusable.
std::optional<double> sensorValue(int sensor, double raw) {
    if (auto v = logging::Forward_Log_Sensor_Calc(project::document().log(), sensor, raw)) return v;
    return logging::unroundedSensorValue(project::document().log(), sensor, raw);
}

} // namespace

QString voltageText(int row) {
    return core::formatNumber((row - 1) * 5.0 / 20.0, QStringLiteral("0.00"));
}
QString lambdaVoltageText(int row) {
    return core::formatNumber((row - 1) / 16.0 * 5.0, QStringLiteral("0.00"));
}
QString rpmText(int row) {
    return core::formatNumber((row - 1) * 500.0, QStringLiteral("0"));
}
// The field is padded to three digits, so row 1 reads "000" while row 2 reads "500".
QString staticRpmText(int row) {
    return QStringLiteral("%1").arg((row - 1) * 500, 3, 10, QLatin1Char('0'));
}
// Row 21 gives 20 x 12.75 x 128 = 32640, the raw count of byte 255.
double rawOfRow(int row) {
    return (row - 1) * 12.75 * kRawPerUnit;
}
double lambdaRawOfRow(int row) {
    return (row - 1) / 16.0 * 255.0 * kRawPerUnit;
}

QString twoDecimalSensorText(int sensor, double raw) {
    const std::optional<double> v = sensorValue(sensor, raw);
    if (!v) return {};
    // Rounding twice can differ from rounding once: 1.346 becomes 1.35, then 1.4 at one decimal,
    // where plainSensorText gives 1.3.
    const QString twoDecimals = core::formatNumber(*v, QStringLiteral("0.00"));
    const std::optional<int> decimals = logging::sensorDecimals(project::document().log(), sensor);
    if (!decimals) return twoDecimals;
    return core::plainNumber(core::roundHalfEven(core::Comma_val(twoDecimals), *decimals));
}

QString plainSensorText(int sensor, double raw) {
    const std::optional<double> v = sensorValue(sensor, raw);
    if (!v) return {};
    const std::optional<int> decimals = logging::sensorDecimals(project::document().log(), sensor);
    return core::plainNumber(decimals ? core::roundHalfEven(*v, *decimals) : *v);
}

std::optional<uint8_t> lambdaByte(int sensor, const QString &text) {
    // No sensor converts to 0.
    const int raw =
        logging::Reversed_Log_Sensor_Calc(project::document().log(), sensor, core::Comma_val(lambdaCap(text)))
            .value_or(0);
    // Checked before the cast, which would wrap 256 to 0.
    if (raw < 0 || raw > 255) return std::nullopt;
    return uint8_t(raw);
}

std::optional<FuelChartRanges> fuelChartRanges(int functionIndex, bool mapWide, bool rpmWide) {
    // Both scales keep 50 % per division: 550 / 11 and 250 / 5.
    const auto percent = [](bool wide) {
        return wide ? ValueRange{-100, 450, 11} : ValueRange{-100, 150, 5};
    };
    switch (functionIndex) {
    case 0:
        return FuelChartRanges{{0, 25, 5}, QStringLiteral("ms"), {0, 200, 10}};
    case 1:
        return FuelChartRanges{percent(mapWide), QStringLiteral("%"), percent(rpmWide)};
    case 2:
        return FuelChartRanges{{-25, 0, 5}, QStringLiteral("ms"), {-25, 0, 5}};
    default:
        return std::nullopt;
    }
}

} // namespace mainwin::tables
