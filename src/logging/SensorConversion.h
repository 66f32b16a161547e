#pragma once
// Raw sensor counts to physical values and back, through the sensor definitions of
// the log setup (`log`'s Log_Sens_Def_Tab). A settings byte b is the raw count 128 * b.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "logging/LogState.h"

namespace logging {

// Physical value of a raw count (0..65535) through definition `sensor` (0..150),
// rounded to its decimals. Empty for no sensor (-1) or one outside the table, an
// unknown kind, or decimals that are not a whole number of 0 or more.
std::optional<double> Forward_Log_Sensor_Calc(const LogState &log, int sensor, double raw);
// The same for a raw value given as text; the status kinds read it as a hexadecimal
// byte ("3F" or "3Fh").
std::optional<double> Forward_Log_Sensor_Calc(const LogState &log, int sensor, const QString &raw);

// The value before the rounding to decimals, for views that round it their own way
// (also where the decimals are no whole number of 0 or more); the status kinds as above.
std::optional<double> unroundedSensorValue(const LogState &log, int sensor, double raw);
// The decimals of definition `sensor`; empty when they are no whole number of 0 or more.
std::optional<int> sensorDecimals(const LogState &log, int sensor);

// Both conversions through a definition that is not in the table (the sensor editor's
// definition on screen); the reverse shows no frame.
std::optional<double> forwardThrough(const std::array<QString, kSensorProps> &def, double raw);
std::optional<int> reverseThrough(const std::array<QString, kSensorProps> &def, double value);

// Byte units (raw / 128) of a physical value, a whole number: linear kinds limited to
// the definition's min and max, table kinds 0..256. Empty for no sensor or a kind
// without a reverse (status kinds). Shows the sensor editor's linear frame for the
// linear kinds and hides it for tables (`LogState::reverseKindShown`).
std::optional<int> Reversed_Log_Sensor_Calc(const LogState &log, int sensor, double value);

// The settings byte for a physical value: the reverse result (empty as 0) held to 0..255.
uint8_t reversedSensorByte(const LogState &log, int sensor, double value);

// The sensor definition serving analog slot `slot`; -1 for RPM (99) and any slot
// without a mapping, which both conversions answer with the empty result.
int sensorOfSlot(const LogState &log, int slot);

} // namespace logging
