#include "ui/ChartText.h"

#include <cmath>

#include "core/Numbers.h"

namespace ui {

QString chartDataText(const Chart &chart) {
    const int rows = chart.rowCount(), cols = chart.columnCount();
    QString text;
    for (int c = 1; c <= cols; ++c)
        text += QLatin1Char('\t') + chart.columnLabel(c);
    for (int r = 1; r <= rows; ++r) {
        const QString label = chart.rowLabel(r);
        text += QLatin1String("\r\n") + (label.isEmpty() ? QString::number(r) : label);
        for (int c = 1; c <= cols; ++c) {
            const double v = chart.data(r, c);
            text += QLatin1Char('\t');
            if (!std::isnan(v)) text += core::plainNumber(v);
        }
    }
    return text;
}

} // namespace ui
