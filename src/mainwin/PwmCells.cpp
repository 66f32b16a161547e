/*
 * Gives the two grid layouts and converts boost bytes to text and back through the project log's
 * sensor conversion.
 */
#include "mainwin/PwmCells.h"

#include "core/Numbers.h"
#include "logging/SensorConversion.h"
#include "project/ProjectDocument.h"

namespace mainwin::pwm {
namespace {

constexpr double kRawPerUnit = 128;

} // namespace

GridShape gridShape(bool rpm) {
    // Over RPM the value is in column 1 of 2 and the third width is unused; over a sensor it is in
    // column 2 of 3.
    if (rpm) return {2, 1320, 5375, {600, 600, 0}, 1, 1};
    return {3, 1750, 5400, {500, 650, 500}, 2, 2};
}

QString boostText(int sensor, uint8_t byte) {
    // Byte 100 is converted as raw value 12800.
    const std::optional<double> v =
        logging::Forward_Log_Sensor_Calc(project::document().log(), sensor, kRawPerUnit * byte);
    return v ? core::plainNumber(*v) : QString();
}

std::optional<uint8_t> boostByte(int sensor, const QString &text) {
    bool digit = false;
    for (QChar c : text)
        digit = digit || c.isDigit();
    if (!digit) return std::nullopt;
    const std::optional<int> raw =
        logging::Reversed_Log_Sensor_Calc(project::document().log(), sensor, core::Comma_val(text));
    if (!raw) return std::nullopt;
    return core::byte_chk(double(*raw));
}

} // namespace mainwin::pwm
