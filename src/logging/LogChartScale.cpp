/*
 * Works out the rows a chart window covers, its label spacing and its axis limits, as plain
 * functions that keep no state.
 */
#include "logging/LogChartScale.h"

#include <algorithm>

#include "core/Numbers.h"
#include "logging/LogTable.h"

namespace logging {

ChartRows chartRows(int startRow, int stopRow) {
    // 64 bits, because the difference of two extreme ints overflows an int.
    qint64 length = qint64(stopRow) - startRow + 1;
    // Rows 10..5 have length -4 and draw row 10 alone; rows 10..9 have length 0 and draw none.
    if (length < 0) length = 1;
    const qint64 first = std::max<qint64>(startRow, 1);
    const qint64 last = std::min<qint64>(qint64(startRow) + length - 1, kLogTableRows - 1);
    // Even with nothing to draw, first stays a valid table row.
    if (last < first) return {int(std::clamp<qint64>(first, 1, kLogTableRows - 1)), 0};
    return {int(first), int(last - first + 1)};
}

int chartDivisions(int rows) {
    return int(core::roundHalfEven(rows / 8.0));
}

ScaleEnd scaleEnd(const QString &text) {
    if (text.isEmpty() || text == QLatin1String("Auto")) return {};
    return {false, core::wholeNumber(text)};
}

AxisLimits axisLimits(const AxisScale &scale, const AxisLimits &before,
                      const std::optional<DataRange> &data) {
    // Starting from the old limits keeps an automatic end in place when there is no data.
    AxisLimits a = before;
    a.autoScale = scale.minimum.automatic && scale.maximum.automatic;
    if (a.autoScale) return a;
    if (scale.maximum.automatic) {
        if (data) a.maximum = data->high;
    } else {
        a.maximum = scale.maximum.limit.value_or(before.maximum);
    }
    if (scale.minimum.automatic) {
        if (data) a.minimum = data->low;
    } else {
        a.minimum = scale.minimum.limit.value_or(before.minimum);
    }
    return a;
}

QString scaleBoxText(const QString &typed) {
    if (typed.contains(QLatin1Char('a'), Qt::CaseInsensitive)) return QStringLiteral("Auto");
    return core::plainNumber(core::Comma_val(typed));
}

} // namespace logging
