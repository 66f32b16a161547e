#pragma once
// Where the engine's operating point lies on the maps: the bracket among a 3-D map's
// break-points on each axis, the closeness to a cell that the live-adjust buttons need,
// the map's load value, and the row of the 2-D tables and PWM maps.
#include <QString>
#include <optional>
#include <vector>

#include "logging/CurrentSignalValue.h"
#include "logging/LogState.h"

namespace logging {

enum class MapKind { Ignition, Fuel };

struct AxisPoint {
    // The break-point at or below the point: 0 below the first, N above the last.
    int index = 0;
    // From that break-point towards the next, 0..1.
    double fraction = 0;
    bool above = false;
    // False when no test of the search held (texts that are no numbers or not ascending).
    bool settled = true;
};

// The break-points 1..N of an axis as numbers; empty for a text that is no number.
std::vector<std::optional<double>> breakPoints(const std::vector<QString> &texts);

// The rpm axis: the brackets are tested on break-points rounded to whole rpm; ignition
// takes an rpm equal to a break-point into the bracket above it, fuel into the one below.
// Above the last break-point the fraction is 0.6.
AxisPoint rpmAxisPoint(const std::vector<std::optional<double>> &points, double rpm, MapKind kind);
// The load axis, unrounded: ignition takes a load equal to a break-point into the bracket
// below it, fuel into the one above. Above the last break-point the fraction is 0.8.
AxisPoint loadAxisPoint(const std::vector<std::optional<double>> &points, double load, MapKind kind);

// How close to a break-point a fraction must be: the autotune's narrow cell window
// (byte 185 bit 6) or the wide one.
double cellNearThreshold(bool narrowWindow);
bool nearBreakPoint(double fraction, double threshold);
// Both fractions near and neither axis above its last break-point.
bool onCell(const AxisPoint &col, const AxisPoint &row, double threshold);

// The load of a 3-D map from its load slot: inputs 1..3 through their sensors in `log`, the
// temperatures and AUX inputs as shown; 0 for any other slot.
double mapLoad(const LogState &log, int slot, const CurrentSignalValue &now, MapKind kind);

// Rows of the 2-D tables from a raw input word (0..32767) or the engine speed.
int pwmRow(double rawWord);
int fuelTableRow(double rawWord);
int lambdaRow(double rawWord);
int rpmRow(double rpm);

// The grid cell a row frame marks: its column and row.
struct RowMark {
    int col = 0;
    int row = 0;
    bool operator==(const RowMark &) const = default;
};
// By the load list's index (0..5 the inputs, 7 RPM); nothing for an entry without a rule.
std::optional<RowMark> pwmRowMark(int listIndex, const CurrentSignalValue &now);
std::optional<RowMark> ignition2ndRowMark(int listIndex, const CurrentSignalValue &now);
// By the table's slot (0 the header row, 1..7 the inputs, 99 RPM).
std::optional<RowMark> fuelTableRowMark(int slot, const CurrentSignalValue &now);
RowMark lambdaRowMark(const CurrentSignalValue &now);

} // namespace logging
