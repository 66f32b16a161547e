#pragma once
// The texts the acceleration-fuel and idle-control bars show for their raw values.
#include <optional>

#include <QString>

namespace settings {

// Load change, volts per second: v x 5 / 255 x 15.26, "0.00".
QString aeThresholdText(int v);
// Pulse length in ms: v x 0.025, "0.00".
QString aeFuelText(int v);
// Engine speed: v x 62.5, plain.
QString aeRpmText(int v);
// Speed compensation in percent: v x 100 / 128, plain.
QString aeRpmFuelText(int v);
// The pulse count's duration at the box's 38 Hz: v / 38, "0.00" and " s@38Hz".
QString aePulsesTimeText(int v);
// Ignition retard in 1.6-degree steps, plain.
QString aeIgnitionText(int v);
// Idle-control frequency in Hz of code f: 20 / (f + 1), "0.0".
QString idleFrequencyText(int f);

// The RPM indicator's rpm for bar value v: (v + 65) x 50, 3250 to 16000.
QString rpmIndicatorText(int v);
// The bar value whose rpm is nearest to a typed one, within the bar's 0..255 (0 for a
// text that is not a number).
int rpmIndicatorValue(const QString &text);
// What Enter makes of an rpm typed for the RPM indicator: "10000" for a text above
// 10000 or not a 16-bit whole number; nothing for an empty or acceptable text.
std::optional<QString> limitedRpmText(const QString &text);

} // namespace settings
