#include "logging/LogChartScale.h"

#include <algorithm>

#include "core/Numbers.h"
#include "logging/LogTable.h"

namespace logging {

ChartRows chartRows(int startRow, int stopRow) {
    qint64 length = qint64(stopRow) - startRow + 1;
    if (length < 0) length = 1;
    const qint64 first = std::max<qint64>(startRow, 1);
    const qint64 last = std::min<qint64>(qint64(startRow) + length - 1, kLogTableRows - 1);
    if (last < first) return {int(std::clamp<qint64>(first, 1, kLogTableRows - 1)), 0};
    return {int(first), int(last - first + 1)};
}

int chartDivisions(int rows) {
    return int(core::roundHalfEven(rows / 8.0));
}

namespace {

bool automatic(const QString &text) {
    return text.isEmpty() || text == QLatin1String("Auto");
}

double limit(const QString &text, double before) {
    return core::wholeNumber(text).value_or(before);
}

} // namespace

bool followsData(const QString &maxText, const QString &minText) {
    return automatic(maxText) != automatic(minText);
}

AxisLimits axisLimits(const QString &maxText, const QString &minText, const AxisLimits &before,
                      const std::optional<DataRange> &data) {
    AxisLimits a = before;
    const bool autoMax = automatic(maxText), autoMin = automatic(minText);
    a.autoScale = autoMax && autoMin;
    if (a.autoScale) return a;
    if (autoMax) {
        if (data) a.maximum = data->high;
    } else {
        a.maximum = limit(maxText, before.maximum);
    }
    if (autoMin) {
        if (data) a.minimum = data->low;
    } else {
        a.minimum = limit(minText, before.minimum);
    }
    return a;
}

QString scaleBoxText(const QString &typed) {
    if (typed.contains(QLatin1Char('a'), Qt::CaseInsensitive)) return QStringLiteral("Auto");
    return core::plainNumber(core::Comma_val(typed));
}

} // namespace logging
