#pragma once
// The values box of a clicked log-chart point: one line per charted series, its
// name, value and unit lined up with tabs, each in its series' colour, and the box's
// size in twips.
#include <QChar>
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "logging/ChartNavigation.h"
#include "logging/LogState.h"

namespace logging {

struct PointSeries {
    QString label;    // "Name [unit]", a compare series "Name [unit](2)"
    double value = 0; // NaN (an empty cell) shows as 0
    QColor color;     // invalid: black
    // The decimals of the channel's sensor; unset: by the label's length.
    std::optional<int> decimals{};
};

struct PointValueLine {
    QString text; // ends in CR LF
    QColor color;
};

struct PointValuesBox {
    std::vector<PointValueLine> lines; // the time line first
    int width = 0;
    int height = 0;
    int linesHeight = 0; // what the lines need, below the box's least height
    QString text() const;
};

// The name (everything before the first "[", its trailing blank kept) and the unit
// (from the first "[" to the first "]" after it); both empty without such a pair.
struct LabelParts {
    QString name;
    QString unit;
};
LabelParts splitSeriesLabel(const QString &label);

// Tabs between name and value, and the value's decimals, by the label's length.
struct ValueColumns {
    int tabs = 1;
    int decimals = 2;
};
ValueColumns valueColumns(const QString &label);

// The decimals a channel's sensor definition rounds its values to (as the live displays
// show them); none for a calculated signal, a status word or no usable definition.
std::optional<int> channelDecimals(const RowDefTable &rows, const SensorDefTable &sensors, int channel);

PointValuesBox pointValuesBox(const QString &timeLabel, const std::vector<PointSeries> &series,
                              QChar decimalPoint = QLatin1Char('.'));

// Stepping the selected point with the keys: PageUp, "2" and keypad 6 forward;
// PageDown, "1" and keypad 4 back. At the window's edge the view window shifts one
// row. The selected row never passes Log_rows nor the tables' last row.
enum class PointKey { None, Escape, Next, Previous };
PointKey pointKey(int keyCode);

struct PointStep {
    int point = 1;        // the chart's current point afterwards
    ViewWindow window;    // the view window afterwards
    bool shifted = false; // the window was asked to shift (redraw and mark changed)
};
PointStep stepPoint(PointKey key, int point, int pointCount, const ViewWindow &window, int logRows);

} // namespace logging
