/*
 * Converts load-level bytes into display text and works out the axis range and line points for the
 * compensation charts. RPM is scaled directly, while another load slot is resolved to its sensor
 * and converted through the log definitions of the open project document. Both conversions give no
 * result when the sensor conversion fails, and the caller must handle that.
 */
#include "mainwin/CompensationLines.h"

#include <utility>

#include "core/Failure.h"
#include "core/Numbers.h"
#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "project/ProjectDocument.h"

namespace mainwin {
namespace {

// A unit that is itself a number shows with one decimal, as the format made it.
QString unitText(const QString &unit) {
    if (const auto n = core::wholeNumber(unit)) return core::formatNumber(*n, QStringLiteral("0.0"));
    return unit;
}

} // namespace

std::optional<LevelText> levelText(int slot, int v) {
    // RPM needs no sensor definition: each step is 62.5 rpm, so v = 160 shows 10000, the end of
    // the chart's axis.
    if (slot == kRpmSlot) return LevelText{core::plainNumber(62.5 * v), QStringLiteral("rpm")};
    const int sensor = logging::sensorOfSlot(project::document().log(), slot);
    // A byte step is 128 raw units, which matches the range below: v = 255 gives raw 32640.
    const auto value = logging::Forward_Log_Sensor_Calc(project::document().log(), sensor, 128.0 * v);
    if (!value) return std::nullopt;
    const auto &defs = project::document().log().Log_Sens_Def_Tab;
    return LevelText{core::formatNumber(*value, QStringLiteral("0.00")),
                     unitText(core::at(defs, sensor)[logging::kPropUnit])};
}

std::optional<LoadRange> loadRange(int slot) {
    if (slot == kRpmSlot) return LoadRange{0, 10000};
    const logging::LogState &log = project::document().log();
    const int sensor = logging::sensorOfSlot(log, slot);
    const auto low = logging::Forward_Log_Sensor_Calc(log, sensor, 0.0);
    const auto high = logging::Forward_Log_Sensor_Calc(log, sensor, 255.0 * 128.0);
    if (!low || !high) return std::nullopt;
    LoadRange r{*low, *high};
    // A sensor whose value falls as its raw reading rises gives its ends in reverse; swapping them
    // keeps the axis minimum below its maximum.
    if (r.high < r.low) std::swap(r.low, r.high);
    return r;
}

std::array<LinePoint, 4> compensationLine(const LoadRange &range, double lowLevel, double lowValue,
                                          double highLevel, double highValue) {
    return {{{range.low, lowValue}, {lowLevel, lowValue}, {highLevel, highValue}, {range.high, highValue}}};
}

} // namespace mainwin
