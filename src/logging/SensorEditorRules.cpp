/*
 * Works out what the sensor editor shows, asks and saves, from the texts in its fields and without
 * state of its own. sensorGridFill builds the grid of input levels and outputs for the chosen
 * kind, and createSensor derives gain and offset from two points. On saving, savedProperties lists
 * the changed properties, savedDefinition lays them over the held row, and replaceQuestion
 * compares such a row with the one in the log. The rest edits single cells and judges and names
 * throttle calibrations. Results are returned as values, so storing them is the caller's task.
 */
#include "logging/SensorEditorRules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/LogSetupLayout.h"
#include "logging/SensorDefProps.h"

namespace logging {
namespace {

using Cells = std::array<std::optional<QString>, 4>;

QString commaAsPoint(QString text) {
    return text.replace(',', '.');
}

// A field or cell that must be a number as a whole (a "," as the decimal point).
std::optional<double> fieldNumber(const QString &text) {
    return core::wholeNumber(commaAsPoint(text));
}

// "00.0": one decimal and at least two integer digits.
QString twoDigitsOneDecimal(double value) {
    QString t = core::formatDecimals(value, 1);
    // A point at index 1 means a single integer digit: "5.0" becomes "05.0", while "12.5" stays.
    if (t.indexOf('.') == 1) t.prepend('0');
    return t;
}

QString counts(double value) {
    return core::formatDecimals(value, 0);
}

// The digits field: a whole number of 0 or more after rounding, else no output cell.
std::optional<int> outputDigits(const QString &text) {
    const std::optional<double> d = fieldNumber(text);
    if (!d) return std::nullopt;
    const double r = core::roundHalfEven(*d);
    if (r < 0) return std::nullopt;
    // More than 15 digits are cut to 15, about what a double can carry.
    return static_cast<int>(std::min(r, 15.0));
}

QString roundedText(double value, int digits) {
    return core::plainNumber(core::roundHalfEven(value, digits));
}

std::array<QString, 4> header0() {
    return {"In", "In", "In", "Out"};
}

// The 35 rows are two headers and 33 levels. Missing gain, offset or digits empty the output
// column but leave the input columns filled.
SensorGridFill linearFill(const SensorFields &f) {
    SensorGridFill fill;
    fill.rows = 35;
    fill.header0 = header0();
    fill.header1 = {"[V]", "[%]", "[A/D]", "[" + f.unit + "]"};
    const std::optional<double> gain = fieldNumber(f.gain), offset = fieldNumber(f.offset);
    const std::optional<int> digits = outputDigits(f.decimals);
    // The output is taken at the voltage as shown, not at the exact count.
    const auto out = [&](const QString &volts) -> std::optional<QString> {
        if (!gain || !offset || !digits) return std::nullopt;
        // Volts are turned back into a level of 0..255 before the gain applies. Level 8 shows as
        // "0.16" V, which reads back as 0.16 / 5 * 255 = 8.16, and the output follows 8.16.
        return roundedText(*offset + *gain * (core::numberValue(volts) / 5 * 255), *digits);
    };
    for (int i = 0; i < 32; ++i) {
        const double c = 8.0 * i;
        const QString volts = core::formatDecimals(c * 5 / 255, 2);
        fill.cells.push_back(Cells{volts, twoDigitsOneDecimal(c * 100 / 255), counts(c), out(volts)});
    }
    // The last row is written apart because a further step of 8 would reach 256, past the full
    // scale of 255.
    fill.cells.push_back(Cells{"5.00", "100.0", "255.0", out("5.00")});
    return fill;
}

SensorGridFill twosComplementFill(const SensorFields &f) {
    SensorGridFill fill;
    fill.rows = 36;
    fill.header0 = header0();
    fill.header1 = {"[bin]", "[%]", "[A/D]", "[" + f.unit + "]"};
    const std::optional<double> gain = fieldNumber(f.gain), offset = fieldNumber(f.offset);
    const std::optional<int> digits = outputDigits(f.decimals);
    const auto out = [&](int signedCount) -> std::optional<QString> {
        if (!digits) return std::nullopt;
        // Unlike the linear grid, a missing gain or offset shows "0" here; only missing digits
        // empty the cell.
        if (!gain || !offset) return QStringLiteral("0");
        return roundedText(*offset + *gain * signedCount, *digits);
    };
    // The output uses the byte as a signed count: 127 stays 127, 128 becomes -128 and 255 becomes
    // -1.
    const auto row = [&](int b) {
        // The count shows in every row, also where the byte reads negative.
        fill.cells.push_back(
            Cells{counts(b), twoDigitsOneDecimal(b * 100.0 / 255), counts(b), out(b < 128 ? b : b - 256)});
    };
    for (int i = 0; i <= 15; ++i)
        row(8 * i);
    // 127 is put in between 120 and 128 so the highest positive count stands right before the
    // lowest negative one. With 255 at the end this makes 34 rows plus two headers.
    row(127);
    for (int i = 17; i <= 32; ++i)
        row(8 * (i - 1));
    row(255);
    return fill;
}

SensorGridFill tableFill(const SensorFields &f, const SensorDefinition *table) {
    SensorGridFill fill;
    fill.rows = 35;
    fill.header0 = header0();
    fill.header1 = {"[row]", "[V]", "[%]", "[" + f.unit + "]"};
    const std::optional<int> digits = outputDigits(f.decimals);
    for (int i = 0; i < kTablePoints; ++i) {
        const double c = 8.0 * i;
        std::optional<QString> out;
        // The table pointer may be null, which leaves the outputs empty. A point that is no number
        // empties just its own cell.
        if (table && digits) {
            if (const std::optional<double> p = fieldNumber((*table)[size_t(kPropFirstPoint + i)]))
                out = roundedText(*p, *digits);
        }
        fill.cells.push_back(
            Cells{counts(i), core::formatDecimals(c * 5 / 255, 2), twoDigitsOneDecimal(c * 100 / 255), out});
    }
    return fill;
}

} // namespace

// The order is part of the contract: groupOptionOf returns the index in this list, for example 3
// for "Map". The list is built once, so the reference stays valid.
const std::array<SensorGroup, 7> &sensorGroups() {
    static const std::array<SensorGroup, 7> groups{{
        {"Sys", 0},
        {"Wb", 20},
        {"Tps", 40},
        {"Map", 50},
        {"Col", 70},
        {"Iat", 90},
        {"Tmp", 110},
    }};
    return groups;
}

std::optional<int> groupOptionOf(const QString &code) {
    const auto &groups = sensorGroups();
    for (size_t i = 0; i < groups.size(); ++i)
        if (code == QLatin1String(groups[i].code)) return static_cast<int>(i);
    return std::nullopt;
}

SensorGridFill sensorGridFill(SensorKindOption kind, const SensorFields &fields,
                              const SensorDefinition *table) {
    switch (kind) {
    case SensorKindOption::Linear:
        return linearFill(fields);
    case SensorKindOption::NegativeLinear:
        return twosComplementFill(fields);
    case SensorKindOption::Table:
        // Leaves the switch for the shared return below, the one path that uses the table
        // argument.
        break;
    }
    return tableFill(fields, table);
}

std::vector<SensorDiagramPoint> sensorDiagram(const std::vector<std::pair<QString, QString>> &labelAndOut) {
    std::vector<SensorDiagramPoint> points;
    const size_t n = std::min(labelAndOut.size(), size_t(kSensorDiagramPoints));
    // A text that is no number is drawn as 0 instead of being left out, so later points keep their
    // places and labels.
    for (size_t i = 0; i < n; ++i)
        points.push_back({labelAndOut[i].first, fieldNumber(labelAndOut[i].second).value_or(0)});
    return points;
}

// The points are V1, W1, V2, W2. A linear gain is per count of 5/255 V: from 20 at 1 V to 173 at 4
// V the slope is 51 per volt, so the gain is 51 * 5 / 255 = 1 and the offset 20 - 51 = -31.
std::optional<LinearFromPoints> createSensor(SensorKindOption kind, const std::array<QString, 4> &points,
                                             const QString &gain) {
    const double v1 = core::Comma_val(points[0]), w1 = core::Comma_val(points[1]);
    const double v2 = core::Comma_val(points[2]), w2 = core::Comma_val(points[3]);
    LinearFromPoints result;
    switch (kind) {
    case SensorKindOption::Table:
        return std::nullopt;
    case SensorKindOption::Linear: {
        // The texts are compared, not the numbers. "2" and "2.0" therefore miss this case, fail
        // the v2 != v1 test too, and end with the given gain while result.gain stays empty.
        if (points[0] == points[2]) {
            result.gain = QStringLiteral("1000");
        } else if (v2 != v1) {
            // The exact slope, in the text that reads back the same: what is saved gives
            // W1 at V1 and W2 at V2, not a rounded neighbour of them.
            const double perVolt = (w2 - w1) / (v2 - v1);
            result.gain = core::plainNumber(perVolt * 5 / 255);
            result.offset = core::plainNumber(w1 - v1 * perVolt);
            return result;
        }
        // No slope of its own (the same input twice): the field's gain as written.
        const double g = core::Comma_val(result.gain.value_or(gain));
        // The factor 255 / 5 turns the gain per count back into a slope per volt, so the line
        // still passes through W1 at V1.
        result.offset = core::plainNumber(w1 - v1 * g * 255 / 5);
        return result;
    }
    case SensorKindOption::NegativeLinear: {
        // W1 at the signed count +127 and W2 at -128 (the inputs are fixed there).
        const double g = (w1 - w2) / 255;
        result.gain = core::plainNumber(g);
        result.offset = core::plainNumber(w1 - v1 * g);
        return result;
    }
    }
    return std::nullopt;
}

// Lists just the properties this kind writes; the definition's number is not among them. A table
// leaves out min and max because properties 8 and 9 hold two of its points.
std::vector<std::pair<int, QString>> savedProperties(SensorKindOption kind, const SensorFields &fields,
                                                     const QStringList &outColumn) {
    using core::plainNumber;
    std::vector<std::pair<int, QString>> props{{kPropName, fields.name}};
    if (kind == SensorKindOption::Table) {
        props.push_back({kPropKind, QStringLiteral("Tab")});
        props.push_back({kPropUnit, fields.unit});
        props.push_back({kPropDecimals, plainNumber(core::numberValue(fields.decimals))});
        // Stops at the end of the column or of the row, whichever comes first. Points are kept as
        // typed apart from the comma, whereas the other numbers are rewritten in plain form.
        for (int i = 0; i < outColumn.size() && kPropFirstPoint + i < kSensorProps; ++i)
            props.push_back({kPropFirstPoint + i, commaAsPoint(outColumn[i])});
        return props;
    }
    props.push_back(
        {kPropKind, kind == SensorKindOption::Linear ? QStringLiteral("LIN") : QStringLiteral("L2C")});
    props.push_back({kPropGain, plainNumber(core::Comma_val(fields.gain))});
    props.push_back({kPropOffset, plainNumber(core::Comma_val(fields.offset))});
    props.push_back({kPropMin, plainNumber(core::numberValue(fields.min))});
    props.push_back({kPropMax, plainNumber(core::numberValue(fields.max))});
    props.push_back({kPropUnit, fields.unit});
    props.push_back({kPropDecimals, plainNumber(core::numberValue(fields.decimals))});
    return props;
}

SensorDefinition savedDefinition(const SensorDefinition &held,
                                 const std::vector<std::pair<int, QString>> &props) {
    SensorDefinition next = held;
    // Properties not listed keep the held text. The index is not checked here, so each one must
    // lie inside the row, as those from savedProperties do.
    for (const auto &[prop, text] : props)
        next[size_t(prop)] = text;
    return next;
}

QStringList channelsUsing(const LogState &log, int sensor) {
    QStringList names;
    for (int c = 0; c < kSetupChannels; ++c) {
        const auto &row = log.Log_Row_Def[size_t(c)];
        // An empty or unreadable sensor cell gives an empty optional, which equals no number, so
        // that channel is passed over.
        if (core::wholeNumber(row[3]) != double(sensor)) continue;
        const QString name = row[1].trimmed();
        names << (name.isEmpty() ? "channel " + QString::number(c) : name);
    }
    return names;
}

// The slot must be a valid row, as it is used as an index directly. The result is empty when no
// question is needed: the slot has neither name nor kind, or the new definition equals the held
// one.
std::optional<QString> replaceQuestion(const LogState &log, int slot, const SensorDefinition &next) {
    const SensorDefinition &held = log.Log_Sens_Def_Tab[size_t(slot)];
    const bool empty = held[kPropName].trimmed().isEmpty() && held[kPropKind].trimmed().isEmpty();
    if (empty || held == next) return std::nullopt;
    const QString gone = '"' + held[kPropName] + '"';
    const QStringList users = channelsUsing(log, slot);
    // A long list is cut: the box stays readable and the count still says how many change.
    constexpr int kNamed = 8;
    QString named = users.isEmpty() ? QStringLiteral("no channel") : users.mid(0, kNamed).join(", ");
    // Ten users give eight names and "and 2 more".
    if (users.size() > kNamed) named += " and " + QString::number(users.size() - kNamed) + " more";
    QString text =
        "Sensor definition " + QString::number(slot) + " holds " + gone + ", used by " + named + ".\r\n";
    text += "Saving \"" + next[kPropName] + "\" replaces it";
    if (users.size() == 1) text += QStringLiteral(", and that channel then converts through the new sensor");
    if (users.size() > 1) text += QStringLiteral(", and those channels then convert through the new sensor");
    text += ".\r\n\r\nReplace " + gone + "?";
    return text;
}

std::optional<QString> sensorToolValue(SensorTool tool, const QString &cell, const QString &argument) {
    // Set comes before the number check so that it can also fill a blank or unreadable cell; the
    // other tools need a number to start from.
    if (tool == SensorTool::Set) return argument;
    const std::optional<double> n = fieldNumber(cell);
    if (!n) return std::nullopt;
    switch (tool) {
    case SensorTool::Plus:
        return core::plainNumber(*n + 1);
    case SensorTool::Minus:
        return core::plainNumber(*n - 1);
    case SensorTool::Scale:
        // The argument is a percentage: a cell of 40 scaled by "110" becomes 44.
        return core::plainNumber(*n * core::Comma_val(argument) / 100);
    case SensorTool::Set:
        break;
    }
    return std::nullopt;
}

std::optional<QString> steeperValue(const QString &cell, int rowsBelowFirst) {
    const std::optional<double> n = fieldNumber(cell);
    if (!n) return std::nullopt;
    // Each row gains its distance from the first, so the first stays as it is and the third rises
    // by 2, adding one unit of slope per row.
    return core::plainNumber(*n + rowsBelowFirst);
}

int throttleLevel(uint16_t raw) {
    // 128 counts make one level, so raw 12800 is level 100. Raw 32767 rounds to 256 and is held at
    // 255, as is everything above it.
    return static_cast<int>(std::clamp(core::roundHalfEven(raw / 128.0), 0.0, 255.0));
}

QString levelVolts(int level) {
    return core::formatDecimals(level * 5.0 / 255, 2);
}

std::optional<QString> throttleSpanRefusal(int low, int high) {
    // The order of the two ends does not matter, so a throttle that reads lower when opened is
    // judged the same way.
    const int span = std::abs(high - low);
    if (span >= kThrottleSpanCounts) return std::nullopt;
    // The share per step is left out for a span of 0, which would divide by zero. A span of 50
    // would read "2.00 % each".
    const QString each = span > 0 ? " (" + core::formatDecimals(100.0 / span, 2) + " % each)" : QString();
    // The texts go in with a single arg call, which fills the places in one pass, so the percent
    // sign inside the last text is not taken for a placeholder.
    return QStringLiteral("The TPS span from %1V to %2V is too small, so the calibration is aborted.\r\n"
                          "0 to 100 % in whole-percent steps needs at least %3 input steps of %4V, a span of "
                          "%5V; this span has %6 %7%8.\r\nPlease retry")
        .arg(levelVolts(low), levelVolts(high), QString::number(kThrottleSpanCounts),
             core::formatDecimals(5.0 / 255, 4), levelVolts(kThrottleSpanCounts), QString::number(span),
             span == 1 ? QStringLiteral("step") : QStringLiteral("steps"), each);
}

// The date follows the system's short format and so looks different from one machine to another;
// the seconds keep calibrations of the same day apart.
QString userThrottleSensorName(const QDateTime &now) {
    return "USER_TPS_" + QLocale::system().toString(now.date(), QLocale::ShortFormat) + "_" +
           now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace logging
