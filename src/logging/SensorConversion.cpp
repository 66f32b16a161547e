/*
 * Converts raw sensor counts to physical values and back, driven by a definition held as a row of
 * texts. The kind text picks the linear, two's complement, table or status formula, and the
 * numbers are parsed from the row again on each call. Forward calls meet in one function that
 * checks the decimals, reads the raw value, calculates and rounds; reverse calls go to
 * linearReverse or tableReverse and give byte units, not raw counts. A core::Failure raised during
 * a conversion is caught and becomes an empty result, so callers must test for one.
 */
#include "logging/SensorConversion.h"

#include <array>
#include <cmath>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/TextFunctions.h"
#include "logging/LogState.h"
#include "logging/SensorDefProps.h"

namespace logging {
namespace {

using logging::kCountsPerPoint;
using logging::kPropDecimals;
using logging::kPropFirstPoint;
using logging::kPropGain;
using logging::kPropKind;
using logging::kPropMax;
using logging::kPropMin;
using logging::kPropOffset;
using logging::kTablePoints;

enum class Kind { Linear, TwosComplement, Table, Status1, Status2, Unknown };

// The match is exact, case included: "lin" or an empty text is Unknown, which both directions
// answer with an empty result.
Kind kindOf(const QString &text) {
    if (text == "LIN") return Kind::Linear;
    if (text == "L2C") return Kind::TwosComplement;
    if (text == "Tab" || text == "TAB") return Kind::Table;
    if (text == "Status1") return Kind::Status1;
    if (text == "Status2") return Kind::Status2;
    return Kind::Unknown;
}

const std::array<QString, logging::kSensorProps> &definition(const LogState &log, int sensor) {
    return core::at(log.Log_Sens_Def_Tab, sensor);
}

double tablePoint(const std::array<QString, logging::kSensorProps> &def, int j) {
    return core::numberValue(core::at(def, kPropFirstPoint + j));
}

// Decimals of a definition: a whole number of 0 or more, else the definition is unusable.
std::optional<int> definedDecimals(const std::array<QString, logging::kSensorProps> &def) {
    std::optional<double> d = core::wholeNumber(def[kPropDecimals]);
    // The upper limit keeps the cast to int in range.
    if (!d || *d < 0 || *d > 32767) return std::nullopt;
    return static_cast<int>(core::roundHalfEven(*d));
}

double roundToDecimals(double value, int decimals) {
    // Beyond double precision the scaling only loses digits.
    if (decimals > 15) return value;
    return core::roundHalfEven(value, decimals);
}

// The gain applies to one byte unit of 128 counts. With gain 0.5 and offset 10, raw 12800 gives
// 12800 * 0.5 / 128 + 10 = 60. From 32768 up, two's complement reads the count as negative (65408
// is -128, one gain below the offset), while the plain linear kind stays at the offset.
double linearForward(const std::array<QString, logging::kSensorProps> &def, double raw, bool twosComplement) {
    double gain = core::Comma_val(def[kPropGain]);
    double offset = core::Comma_val(def[kPropOffset]);
    if (raw < 32768) return (raw * gain) / 128 + offset;
    if (!twosComplement) return offset;
    return ((raw - 65536) * gain) / 128 + offset;
}

double tableForward(const std::array<QString, logging::kSensorProps> &def, double raw) {
    if (raw > 32767) {
        raw = 0;
        if (core::state().Debug_mode)
            core::messages().show("Tab sensor definition can not handle negative in numbers (>32768)",
                                  platform::Buttons::Ok);
    }
    // The rounded count picks the block, but the unrounded raw value sets the place inside it. Raw
    // 1536 falls in block 1 at position (1536 - 1024) / 128 = 4 of 8, halfway between points 1 and
    // 2.
    const double count = core::roundHalfEven(raw);
    if (count < -32768) core::fail(core::kOverflow);
    // The top count stands for the last point itself. Interpolating in block 31 would stop just
    // short of it, at 7.99 of 8 steps.
    if (count == 32767) return tablePoint(def, kTablePoints - 1);
    const int block = static_cast<int>(count) / kCountsPerPoint;
    const double lo = tablePoint(def, block);
    const double hi = tablePoint(def, block + 1);
    const double step = (hi - lo) / 8;
    const double position = (raw - double(kCountsPerPoint) * block) / 128;
    return position * step + lo;
}

// The level of the highest set bit of the status byte (0 when none is set).
double statusForward(Kind kind, const QString &raw) {
    // Status1 looks at eight bits and gives 0.1 to 0.8; Status2 looks at two and gives 0.9 or 1.0.
    // For "3Fh" as Status1 the highest set bit is 5, so the result is 0.6.
    const int byte = core::Hex_byte_value(QString(raw).remove('h'));
    const int bits = kind == Kind::Status1 ? 8 : 2;
    for (int i = bits - 1; i >= 0; --i) {
        if ((byte >> i) & 1) return kind == Kind::Status1 ? (i + 1) / 10.0 : (9 + i) / 10.0;
    }
    return 0;
}

std::optional<double> forward(const std::array<QString, logging::kSensorProps> &def, double rawNumber,
                              const QString *rawText, bool rounded = true) {
    try {
        const Kind kind = kindOf(def[kPropKind]);
        const std::optional<int> decimals = definedDecimals(def);
        // Unrounded calls go on without usable decimals. For rounded ones this return is what
        // makes reading *decimals at the end valid.
        if (!decimals && rounded) return std::nullopt;
        // Status kinds must leave before the number check below, because a hexadecimal text such
        // as "3F" is no decimal number. Their levels are returned without rounding.
        if (kind == Kind::Status1 || kind == Kind::Status2)
            return statusForward(kind, rawText ? *rawText : core::plainNumber(rawNumber));
        if (rawText) {
            std::optional<double> n = core::wholeNumber(*rawText);
            if (!n) return std::nullopt;
            rawNumber = *n;
        }
        // Infinity and NaN stop here, before the table code casts the count to int.
        if (!std::isfinite(rawNumber)) return std::nullopt;
        double value;
        switch (kind) {
        case Kind::Linear:
            value = linearForward(def, rawNumber, false);
            break;
        case Kind::TwosComplement:
            value = linearForward(def, rawNumber, true);
            break;
        case Kind::Table:
            value = tableForward(def, rawNumber);
            break;
        default:
            return std::nullopt;
        }
        return rounded ? roundToDecimals(value, *decimals) : value;
    } catch (const core::Failure &) {
        return std::nullopt;
    }
}

std::optional<double> forward(const LogState &log, int sensor, double rawNumber, const QString *rawText,
                              bool rounded = true) {
    if (sensor == -1) return std::nullopt;
    // The row lookup runs outside the inner function's own try block, so a failure there has to be
    // caught here.
    try {
        return forward(definition(log, sensor), rawNumber, rawText, rounded);
    } catch (const core::Failure &) {
        return std::nullopt;
    }
}

// Solves the linear formula for byte units: with gain 0.5 and offset 10, value 60 gives 100. A
// gain of zero, or a gain or offset that is no number, leaves 0, which the limits may still move.
int linearReverse(const std::array<QString, logging::kSensorProps> &def, double value) {
    double q = 0;
    std::optional<double> gain = core::wholeNumber(QString(def[kPropGain]).replace(',', '.'));
    std::optional<double> offset = core::wholeNumber(QString(def[kPropOffset]).replace(',', '.'));
    if (gain && offset && *gain != 0) {
        q = core::roundHalfEven((value - *offset) / *gain);
        // A result outside the 16-bit range becomes 0 and not the nearest end; min and max apply
        // afterwards.
        if (!(q >= -32768 && q <= 32767)) q = 0;
    }
    const double max = core::numberValue(def[kPropMax]);
    const double min = core::numberValue(def[kPropMin]);
    if (q > max) q = max;
    // The minimum is applied last, so it wins where the two limits contradict each other.
    if (q < min) q = min;
    // The limits may carry fractions or lie outside the 16-bit range, hence a second rounding and
    // range check.
    q = core::roundHalfEven(q);
    if (!(q >= -32768 && q <= 32767)) core::fail(core::kOverflow);
    return static_cast<int>(q);
}

int tableReverse(const std::array<QString, logging::kSensorProps> &def, double value) {
    std::array<double, kTablePoints> p{};
    for (int j = 0; j < kTablePoints; ++j)
        p[j] = tablePoint(def, j);
    // Points stand 8 byte units apart. With p[0] = 100 and p[1] = 90, value 95 gives 0 + (8 / -10)
    // * (95 - 100) = 4.
    auto between = [&](int j) {
        const double ratio = 8.0 / (p[j] - p[j - 1]);
        return static_cast<int>(core::roundHalfEven(8.0 * (j - 1) + ratio * (value - p[j - 1])));
    };
    // In a falling table the first point below the value closes the bracket; the equality test of
    // earlier rounds ensures the point before it is above. So the two points differ and the ratio
    // has no zero divisor.
    const bool falling = p[kTablePoints - 1] < value && value < p[0];
    for (int j = 1; j < kTablePoints; ++j) {
        const bool bracketed = falling ? p[j] < value : (p[j - 1] < value && value < p[j]);
        if (bracketed) return between(j);
        if (p[j] == value) return 8 * j;
    }
    // Reached for values outside the table, and for a value met at point 0 alone, since the loop
    // compares from point 1.
    return 0;
}

} // namespace

std::optional<double> Forward_Log_Sensor_Calc(const LogState &log, int sensor, double raw) {
    return forward(log, sensor, raw, nullptr);
}

std::optional<double> Forward_Log_Sensor_Calc(const LogState &log, int sensor, const QString &raw) {
    return forward(log, sensor, 0, &raw);
}

std::optional<double> unroundedSensorValue(const LogState &log, int sensor, double raw) {
    return forward(log, sensor, raw, nullptr, false);
}

std::optional<double> forwardThrough(const std::array<QString, kSensorProps> &def, double raw) {
    return forward(def, raw, nullptr);
}

std::optional<int> reverseThrough(const std::array<QString, kSensorProps> &def, double value) {
    try {
        switch (kindOf(def[kPropKind])) {
        case Kind::Linear:
        case Kind::TwosComplement:
            return linearReverse(def, value);
        case Kind::Table:
            return tableReverse(def, value);
        default:
            return std::nullopt;
        }
    } catch (const core::Failure &) {
        return std::nullopt;
    }
}

std::optional<int> sensorDecimals(const LogState &log, int sensor) {
    if (sensor < 0 || sensor >= logging::kSensorDefs) return std::nullopt;
    return definedDecimals(definition(log, sensor));
}

std::optional<int> Reversed_Log_Sensor_Calc(const LogState &log, int sensor, double value) {
    const auto showReverseKind = [&log](bool linear) {
        // The callback is optional. It runs before the calculation, so the frame changes even if
        // the conversion then fails; status kinds leave it as it was.
        if (log.reverseKindShown) log.reverseKindShown(linear);
    };
    try {
        if (sensor == -1) return std::nullopt;
        const auto &def = definition(log, sensor);
        switch (kindOf(def[kPropKind])) {
        case Kind::Linear:
        case Kind::TwosComplement:
            showReverseKind(true);
            return linearReverse(def, value);
        case Kind::Table:
            showReverseKind(false);
            return tableReverse(def, value);
        default:
            return std::nullopt;
        }
    } catch (const core::Failure &) {
        return std::nullopt;
    }
}

uint8_t reversedSensorByte(const LogState &log, int sensor, double value) {
    // The last table point reverses to 256, one more than a byte holds, so the limit is needed.
    return core::byte_chk(Reversed_Log_Sensor_Calc(log, sensor, value).value_or(0));
}

int sensorOfSlot(const LogState &log, int slot) {
    const auto &an_sel = log.an_sel;
    // A negative slot must be turned away before the cast to size_t, where it would become a huge
    // index.
    if (slot < 0 || slot >= static_cast<int>(an_sel.size())) return -1;
    return an_sel[static_cast<size_t>(slot)];
}

} // namespace logging
