/*
 * Turns the break-point numbers of a map block's axes into what is displayed: rpm through a fixed
 * factor, load through the sensor assigned to a slot. Each axis comes as texts or as optional
 * numbers, and both forms walk the same axisSteps and axisPoints sequence, so entry i means the
 * same break-point in either. Nothing is kept between calls, so a changed slot or sensor
 * definition shows at the next one.
 */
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
std::optional<QString> decimalsFormat(const LogState &log, int slot) {
    const int sensor = logging::sensorOfSlot(log, slot);
    const auto &defs = log.Log_Sens_Def_Tab;
    // The slot may name no sensor or one past the table; the check comes before the cast, which
    // would turn -1 into a huge index.
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    try {
        return createFormat(defs[size_t(sensor)][kPropDecimals]);
    } catch (const core::Failure &) {
        // Decimals that createFormat rejects do not stop the axis: loadAxisTexts falls back to
        // plainNumber.
        return std::nullopt;
    }
}
} // namespace

QString rpmText(int point) {
    // Point 16 gives 1000; point 3 gives 187.5, shown as 188.
    return core::formatNumber(kRpmPerUnit * point, QStringLiteral("0"));
}

std::optional<double> loadOfPoint(const LogState &log, int slot, int point) {
    return logging::Forward_Log_Sensor_Calc(log, logging::sensorOfSlot(log, slot), kRawPerUnit * point);
}

std::vector<QString> rpmAxisTexts(const image::Image &image, const image::MapBlock &block) {
    std::vector<QString> texts;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Rpm)))
        texts.push_back(rpmText(p));
    return texts;
}

std::vector<QString> loadAxisTexts(const LogState &log, const image::Image &image,
                                   const image::MapBlock &block, int slot) {
    const std::optional<QString> format = decimalsFormat(log, slot);
    std::vector<QString> texts;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Load))) {
        const auto v = loadOfPoint(log, slot, p);
        // A point without a value still adds an empty text, so the list keeps its length and every
        // text its break-point.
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

std::vector<std::optional<double>> loadBreakPoints(const LogState &log, const image::Image &image,
                                                   const image::MapBlock &block, int slot) {
    std::vector<std::optional<double>> points;
    for (int p : image::axisPoints(image::axisSteps(image, block, image::Axis::Load)))
        points.push_back(loadOfPoint(log, slot, p));
    return points;
}

std::optional<double> loadStepValue(const LogState &log, int slot, int step) {
    const int sensor = logging::sensorOfSlot(log, slot);
    const auto high = logging::Forward_Log_Sensor_Calc(log, sensor, kRawPerUnit * step);
    const auto low = logging::Forward_Log_Sensor_Calc(log, sensor, 0.0);
    if (!high || !low) return std::nullopt;
    // Subtracting the value at raw 0 removes the sensor's offset: 1.2 at 128 x step and 0.2 at 0
    // give 1.0. With a curved conversion this is the span of the first step only.
    return *high - *low;
}

std::optional<QString> loadUnit(const LogState &log, int slot) {
    const int sensor = logging::sensorOfSlot(log, slot);
    const auto &defs = log.Log_Sens_Def_Tab;
    if (sensor < 0 || sensor >= int(defs.size())) return std::nullopt;
    return defs[size_t(sensor)][kPropUnit];
}

} // namespace logging
