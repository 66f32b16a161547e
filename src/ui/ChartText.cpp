/*
 * Builds the text in one pass: the header line, then each row appended behind its own line break,
 * so that no break trails the last row.
 */
#include "ui/ChartText.h"

#include <QStringList>
#include <cmath>
#include <map>

#include "core/Numbers.h"

namespace ui {

QString chartDataText(const Chart &chart) {
    const int rows = chart.rowCount(), cols = chart.columnCount();
    const bool marked = !chart.rowMarksColumn.isEmpty() && !chart.rowMarks().empty();
    // Grouped by row beforehand, as several marks can share one: texts "a" and "b" at row 5 become
    // the field "a, b".
    std::map<int, QStringList> marks;
    if (marked)
        for (const ChartRowMark &m : chart.rowMarks())
            marks[m.row] << m.text;
    QString text;
    for (int c = 1; c <= cols; ++c)
        text += QLatin1Char('\t') + chart.columnLabel(c);
    if (marked) text += QLatin1Char('\t') + chart.rowMarksColumn;
    for (int r = 1; r <= rows; ++r) {
        const QString label = chart.rowLabel(r);
        text += QLatin1String("\r\n") + (label.isEmpty() ? QString::number(r) : label);
        for (int c = 1; c <= cols; ++c) {
            const double v = chart.data(r, c);
            text += QLatin1Char('\t');
            // The tab is already written, so an empty cell still holds its place.
            if (!std::isnan(v)) text += core::plainNumber(v);
        }
        if (!marked) continue;
        text += QLatin1Char('\t');
        if (const auto m = marks.find(r); m != marks.end()) text += m->second.join(QStringLiteral(", "));
    }
    return text;
}

} // namespace ui
