#pragma once
// The arithmetic of the log chart: which log rows a view window draws, the spacing of
// its time labels and the limits of a value axis from its two scale boxes.
#include <QString>
#include <optional>

namespace logging {

// The log rows a view window StartRow..StopRow draws. Its length is
// StopRow - StartRow + 1, one row when that is negative; only rows 1..6500 are read,
// so a window reaching past them draws fewer rows (none when it lies wholly outside).
struct ChartRows {
    int first = 1;
    int count = 0;
    int last() const { return first + count - 1; }
};
ChartRows chartRows(int startRow, int stopRow);

// Rows between two time labels (and ticks): a view of R rows gets R / 8, halves to
// the even neighbour; 0 leaves the spacing to the chart.
int chartDivisions(int rows);

struct AxisLimits {
    bool autoScale = true;
    double minimum = 0;
    double maximum = 100;
};

// The lowest and highest value drawn against an axis.
struct DataRange {
    double low = 0;
    double high = 0;
};

// One end of a value axis as its scale box sets it: a box that is empty or exactly "Auto"
// is automatic; any other text fixes the end at its limit, none when it is no number.
struct ScaleEnd {
    bool automatic = true;
    std::optional<double> limit;
    bool operator==(const ScaleEnd &) const = default;
};
ScaleEnd scaleEnd(const QString &text);

// A value axis as the user scales it: its two ends.
struct AxisScale {
    ScaleEnd minimum, maximum;
    // Exactly one end is automatic: that end follows the data.
    bool followsData() const { return minimum.automatic != maximum.automatic; }
};

// The limits a value axis takes. Both ends automatic: the axis scales itself. One fixed:
// it is at its limit, and the other end is where the data drawn against the axis reaches
// (as it was when nothing is drawn there). A fixed end without a limit stays as it was.
AxisLimits axisLimits(const AxisScale &scale, const AxisLimits &before, const std::optional<DataRange> &data);

// What Enter leaves in a scale box: "Auto" for any text with an "a" or "A" in it,
// else the number the text starts with (a decimal comma read as a point; 0 without
// one) in its plain form: "12,5" gives "12.5", "7 V" gives "7", "" gives "0".
QString scaleBoxText(const QString &typed);

} // namespace logging
