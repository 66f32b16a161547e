#pragma once
// The rules of the live display's bars and value texts: the main window's
// "Current log data" bars and the gauges. Widths are twips. A zero scale fails (the
// caller's step keeps the bar); a width below 0 is never applied (empty result).
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace logging {

// The display format for a number of decimals: "0" for none (0, negative), else "0."
// and that many zeros. A decimals text that is not a number (the empty text too) fails.
QString createFormat(double decimals);
QString createFormat(const QString &decimals);

// (v - bottom) / scale * full; empty below 0.
std::optional<int> scaledBar(double v, double bottom, double scale, double full);

// The fuel-trim bar grows from 1000 twips: light red to the right, light blue to the left.
struct CentredBar {
    int left = 0;
    int width = 0;
    QColor fill;
};
CentredBar fuelTrimBar(double trimPercent);

// A gauge's bar for a channel of `kind`; an empty left keeps the bar's left edge.
struct GaugeBar {
    std::optional<int> left;
    int width = 0;
};
// The sensor's value at a raw word (the kinds scaled by their sensor read it).
using SensorAt = std::function<double(double raw)>;
std::optional<GaugeBar> gaugeBar(const QString &kind, double v, const SensorAt &sensorAt, double maxHp,
                                 double fullWidth);

// A channel's sensor attribute names a computed signal when it holds S, A, T or P.
bool isSignalCode(const QString &sensorId);

// A log value as a number: an empty cell counts as 0.
double cellNumber(double cell);
// A twips value; beyond the integer range fails.
int twips(double v);

} // namespace logging
