/*
 * Builds the box that lists the values of one chart point, and moves that point through the log by
 * key. pointValuesBox writes a time line and a line per series, with tabs and default decimals
 * from valueColumns, and sizes the box from its widest line and the number of lines. pointKey
 * turns a key code into a direction; stepPoint applies it to copies of the point and window, so
 * the caller has to take over the returned step.
 */
#include "logging/PointValues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "logging/LogTable.h"
#include "logging/LogTableRules.h"
#include "logging/SensorDefProps.h"

namespace logging {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kLinePitch = 230;
constexpr int kMinWidth = 4150, kMinHeight = 2155;
// More digits than a double holds would only show its noise.
constexpr int kMostShownDecimals = 15;

// Yellow text cannot be read on the box's white.
QColor readable(const QColor &c) {
    if (!c.isValid()) return Qt::black;
    // Only full yellow is darkened; other light colours stay as they are.
    if (c.red() == 255 && c.green() == 255 && c.blue() == 0) return QColor(192, 192, 0);
    return c;
}

// What a line counts towards the box's width: a tab is drawn about four characters wide.
int measured(const QString &line) {
    return int(line.size()) + 3 * int(line.count(QLatin1Char('\t')));
}

} // namespace

QString PointValuesBox::text() const {
    QString t;
    for (const PointValueLine &l : lines)
        t += l.text;
    return t;
}

LabelParts splitSeriesLabel(const QString &label) {
    const qsizetype open = label.indexOf(QLatin1Char('['));
    // Without a closed bracket pair both parts are empty, so the line shows its value without a
    // name. "RPM [rpm](2)" gives "RPM " and "[rpm]"; what follows the bracket is dropped.
    if (open < 0) return {};
    const qsizetype close = label.indexOf(QLatin1Char(']'), open);
    if (close < 0) return {};
    return {label.left(open), label.mid(open, close - open + 1)};
}

ValueColumns valueColumns(const QString &label) {
    // A compare series lines its value up with its main series' ("RPM [rpm](2)" as "RPM [rpm]").
    static const QRegularExpression compareMark(QStringLiteral("\\]\\(\\d+\\)$"));
    const QString main = QString(label).replace(compareMark, QStringLiteral("]"));
    const int length = int(main.size());
    // Longer labels get fewer tabs so that the values line up. The length includes the unit: "RPM
    // [rpm]" has 9 characters, hence 3 tabs and, for rpm, no decimals.
    if (length <= 5) return {3, 2};
    if (length <= 9) return {3, splitSeriesLabel(main).unit == QLatin1String("[rpm]") ? 0 : 2};
    if (length <= 18) return {2, 2};
    return {1, 2};
}

std::optional<int> channelDecimals(const RowDefTable &rows, const SensorDefTable &sensors, int channel) {
    if (channel < 0 || channel >= kLogChannels) return std::nullopt;
    const ChannelSensor sensor = channelSensor(rows[size_t(channel)][3]);
    // Only a Definition carries a number that may index the sensor table; for the other kinds it
    // can be -1.
    if (sensor.kind != ChannelSensor::Kind::Definition) return std::nullopt;
    const std::optional<double> d = core::wholeNumber(sensors[size_t(sensor.number)][kPropDecimals]);
    // Unreadable, negative or fractional counts give nothing, and the box then uses the column's
    // default; a count of 40 is cut to 15.
    if (!d || *d < 0 || *d != std::floor(*d)) return std::nullopt;
    return int(std::min(*d, double(kMostShownDecimals)));
}

PointValuesBox pointValuesBox(const QString &timeLabel, const std::vector<PointSeries> &series,
                              QChar decimalPoint) {
    PointValuesBox box;
    box.lines.push_back({"Time: " + timeLabel + "s" + kCrLf, Qt::black});
    int widest = measured(box.lines.back().text);
    for (const PointSeries &s : series) {
        const LabelParts parts = splitSeriesLabel(s.label);
        const ValueColumns columns = valueColumns(s.label);
        const double value = std::isnan(s.value) ? 0.0 : s.value;
        // The series' own decimals win over the column's default. The point is exchanged
        // afterwards, on the finished text.
        QString shown = core::plainNumber(core::roundHalfEven(value, s.decimals.value_or(columns.decimals)));
        shown.replace(QLatin1Char('.'), decimalPoint);
        const QString line = parts.name + QString(columns.tabs, QLatin1Char('\t')) + shown +
                             QLatin1Char('\t') + parts.unit + kCrLf;
        box.lines.push_back({line, readable(s.color)});
        widest = std::max(widest, measured(line));
    }
    // "RPM [rpm]" with the value 3200 makes 19 characters, line end included, 4 of them tabs, so
    // it measures 31; 120 x 31 + 200 = 3920, and the minimum of 4150 applies.
    box.width = std::max(120 * widest + 200, kMinWidth);
    // The added 1 is the time line. Eight series need 230 x 9 + 100 = 2170, just over the minimum
    // height; seven need 1940, and the box stays at 2155.
    box.linesHeight = kLinePitch * (int(series.size()) + 1) + 100;
    box.height = std::max(box.linesHeight, kMinHeight);
    return box;
}

PointKey pointKey(int keyCode) {
    switch (keyCode) {
    case 27:
        return PointKey::Escape;
    case 33:
    case 50:
    case 102:
        return PointKey::Next;
    case 34:
    case 49:
    case 100:
        return PointKey::Previous;
    default:
        // For None, stepPoint returns the point and window unchanged with `shifted` false.
        return PointKey::None;
    }
}

PointStep stepPoint(PointKey key, int point, int pointCount, const ViewWindow &window, int logRows) {
    PointStep step{point, window, false};
    // The last row that the log holds and the table has room for.
    const int lastRow = std::min(logRows, kLogTableRows - 1);
    auto bound = [&] {
        // At the log's end a step forward is taken back: with 100 rows, 91..100 becomes 92..101
        // and then 91..100 again. `shifted` is set all the same.
        if (step.window.stop > lastRow) {
            step.window.stop = lastRow;
            --step.window.start;
        }
        step.shifted = true;
    };
    if (key == PointKey::Next) {
        // Point p stands on row start + p - 1: with start 10, point 3 is row 12 and the next one
        // row 13, which is start + point.
        if (point < pointCount) {
            // The row after the point must exist.
            if (window.start + point <= lastRow) step.point = point + 1;
        } else if (point < logRows) {
            // The point is already the window's last, so the window moves on by a row and the
            // point stays at its edge.
            ++step.window.start;
            ++step.window.stop;
            bound();
            step.point = pointCount;
        }
    } else if (key == PointKey::Previous) {
        if (point > 1) {
            step.point = point - 1;
        } else if (window.start > 1) {
            // At the first point the window moves back instead, but not when it already starts at
            // row 1.
            --step.window.start;
            --step.window.stop;
            bound();
            step.point = 1;
        }
    }
    return step;
}

} // namespace logging
