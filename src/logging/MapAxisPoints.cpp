#include "logging/MapAxisPoints.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "logging/LiveBars.h"
#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"

namespace logging {
namespace {
constexpr double kRpmPerUnit = 62.5;
constexpr double kRawPerUnit = 128;

// Every point of an axis with the sensor's decimals, so "1.3" never stands among
// "1.25"; none where the sensor names no usable number of decimals.
std::optional<QString> decimalsFormat(int slot) {
    const int sensor = logging::sensorOfSlot(slot);
    const auto &defs = state().Log_Sens_Def_Tab;
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    try {
        return createFormat(defs[size_t(sensor)][kPropDecimals]);
    } catch (const core::Failure &) {
        return std::nullopt;
    }
}
} // namespace

QString rpmText(int point) {
    return core::formatNumber(kRpmPerUnit * point, QStringLiteral("0"));
}

std::optional<double> loadOfPoint(int slot, int point) {
    return logging::Forward_Log_Sensor_Calc(logging::sensorOfSlot(slot), kRawPerUnit * point);
}

std::vector<QString> rpmAxisTexts(const image::Image &image, const image::MapBlock &block) {
    std::vector<QString> texts;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Rpm)))
        texts.push_back(rpmText(p));
    return texts;
}

std::vector<QString> loadAxisTexts(const image::Image &image, const image::MapBlock &block, int slot) {
    const std::optional<QString> format = decimalsFormat(slot);
    std::vector<QString> texts;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Load))) {
        const auto v = loadOfPoint(slot, p);
        texts.push_back(!v ? QString() : format ? core::formatNumber(*v, *format) : core::plainNumber(*v));
    }
    return texts;
}

std::vector<std::optional<double>> rpmBreakPoints(const image::Image &image, const image::MapBlock &block) {
    std::vector<std::optional<double>> points;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Rpm)))
        // The value rpmText shows, without its text: the map cursors ask on every live row.
        points.push_back(core::roundHalfAway(kRpmPerUnit * p, 0));
    return points;
}

std::vector<std::optional<double>> loadBreakPoints(const image::Image &image, const image::MapBlock &block,
                                                   int slot) {
    std::vector<std::optional<double>> points;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Load)))
        points.push_back(loadOfPoint(slot, p));
    return points;
}

std::optional<double> loadStepValue(int slot, int step) {
    const int sensor = logging::sensorOfSlot(slot);
    const auto high = logging::Forward_Log_Sensor_Calc(sensor, kRawPerUnit * step);
    const auto low = logging::Forward_Log_Sensor_Calc(sensor, 0.0);
    if (!high || !low) return std::nullopt;
    return *high - *low;
}

std::optional<QString> loadUnit(int slot) {
    const int sensor = logging::sensorOfSlot(slot);
    const auto &defs = state().Log_Sens_Def_Tab;
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    return defs[size_t(sensor)][kPropUnit];
}

} // namespace logging
