#include "mainwin/TableCells.h"

#include "core/Numbers.h"
#include "logging/SensorConversion.h"

namespace mainwin::tables {
namespace {

constexpr double kIg2ndMax = 25.4;
constexpr double kIg2ndMin = -25.6;
constexpr double kIg2ndFactor = 5;
constexpr double kIg2ndOffset = 128;
constexpr double kLambdaCap = 100;

// The converted value, unrounded where the sensor's decimals are unusable.
std::optional<double> sensorValue(int sensor, double raw) {
    if (auto v = core::Forward_Log_Sensor_Calc(sensor, raw)) return v;
    return core::unroundedSensorValue(sensor, raw);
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
QString staticRpmText(int row) {
    return QStringLiteral("%1").arg((row - 1) * 500, 3, 10, QLatin1Char('0'));
}
double rawOfRow(int row) {
    return (row - 1) * 12.75 * kRawPerUnit;
}
double lambdaRawOfRow(int row) {
    return (row - 1) / 16.0 * 255.0 * kRawPerUnit;
}

QString twoDecimalSensorText(int sensor, double raw) {
    const std::optional<double> v = sensorValue(sensor, raw);
    if (!v) return {};
    const QString twoDecimals = core::formatNumber(*v, QStringLiteral("0.00"));
    const std::optional<int> decimals = core::sensorDecimals(sensor);
    if (!decimals) return twoDecimals;
    return core::plainNumber(core::roundHalfEven(core::Comma_val(twoDecimals), *decimals));
}

QString plainSensorText(int sensor, double raw) {
    const std::optional<double> v = sensorValue(sensor, raw);
    if (!v) return {};
    const std::optional<int> decimals = core::sensorDecimals(sensor);
    return core::plainNumber(decimals ? core::roundHalfEven(*v, *decimals) : *v);
}

QString ig2ndText(uint8_t byte) {
    return core::formatNumber((byte - kIg2ndOffset) / kIg2ndFactor, QStringLiteral("0.0"));
}

QString ig2ndCap(const QString &text) {
    QString capped = text;
    if (core::Comma_val(capped) > kIg2ndMax) capped = core::plainNumber(kIg2ndMax);
    if (core::Comma_val(capped) < kIg2ndMin) capped = core::plainNumber(kIg2ndMin);
    return capped;
}

uint8_t ig2ndByte(const QString &text) {
    return core::byte_chk(core::Comma_val(ig2ndCap(text)) * kIg2ndFactor + kIg2ndOffset);
}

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

uint8_t fuelCompByte(const QString &text, bool wide) {
    const double p = core::val_chk(fuelCompCap(text, wide));
    return core::byte_chk(wide ? (p + 100) / 2 : p + 100);
}

QString lambdaCap(const QString &text) {
    return core::Comma_val(text) >= kLambdaCap ? core::plainNumber(kLambdaCap) : text;
}

std::optional<uint8_t> lambdaByte(int sensor, const QString &text) {
    // No sensor converts to 0.
    const int raw = core::Reversed_Log_Sensor_Calc(sensor, core::Comma_val(lambdaCap(text))).value_or(0);
    if (raw < 0 || raw > 255) return std::nullopt;
    return uint8_t(raw);
}

std::optional<FuelChartRanges> fuelChartRanges(int functionIndex, bool mapWide, bool rpmWide) {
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
