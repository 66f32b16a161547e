#pragma once
// One raw log row into engineering values: the channels through their sensors, the
// status-word bits, the duty and (online) speed and power. The converters are
// resolved once from the log setup's tables and then applied to many rows.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "logging/LogState.h"
#include "logging/PowerParameters.h"
#include "logging/SensorDefProps.h"
#include "logging/SignalChannels.h"

namespace logging {

// Channel `channel` converted into column channel + 1.
struct LinearChannel {
    int channel = 0;
    bool twosComplement = false; // from 32768 on the raw value counts as raw - 65536
    int decimals = 0;
    double gain = 0;
    double offset = 0;
};

struct TableChannel {
    int channel = 0;
    int decimals = 0;
    std::array<double, kTablePoints + 1> points{}; // the one after the table repeats its last
};

// A status word: bit b into column `column` + b (bits outside the table dropped).
struct StatusChannel {
    int channel = 0;
    int column = 0;
    int firstBit = 0;
    int lastBit = -1;
    std::array<double, 16> levels{}; // what a set bit writes
};

struct RowConversion {
    // Grouped by kind so each group runs as a tight loop; channels without a value of
    // their own (none, derived or unknown kinds) are in no group and keep their column.
    std::vector<LinearChannel> linear;
    std::vector<TableChannel> tables;
    std::vector<StatusChannel> status;
    SignalChannels columns;
    PowerParameters power;
    bool online = false;         // speed and power row by row (the box streams)
    bool semiSequential = false; // duty counts two injections per cycle
};

// The sensor number of a channel's sensor field; empty for a text id or for anything
// that is not a whole number.
std::optional<int> sensorNumberOf(const QString &field);

// Converters for channels 0..channelCount - 1 (held to the table's width).
RowConversion resolveRowConversion(const LogState &log, const SignalChannels &columns, int channelCount,
                                   const PowerParameters &power, bool online, bool semiSequential);

// Converts row `row` (1..6500; others are ignored) of `raw` into `target`.
void convertRow(const RowConversion &rc, const LogTable &raw, LogTable &target, int row);
// Converts rows first..last (held to 1..6500) with the same results as convertRow on
// each in turn, a block of rows channel by channel.
void convertRows(const RowConversion &rc, const LogTable &raw, LogTable &target, int first, int last);

// Row 0: the names of channels 0..channelCount - 1.
void writeChannelNames(const RowDefTable &rowDefs, LogTable &target, int channelCount);

// The power of a row from the speeds (m/s) five rows apart and the engine speed of
// the later row, held to Min_Hp..Max_Hp and rounded to a whole number inside them.
double limitedPower(const PowerParameters &p, double vPrev, double vNow, double rpmNow);
// The vehicle speed in the car data's unit at engine speed `rpm`; 0 outside 0..500.
double vehicleSpeed(const PowerParameters &p, double rpm);
// The torque in the car data's unit of `power` at engine speed `rpm`; 0 at no rpm.
double torqueOf(const PowerParameters &p, double power, double rpm);

} // namespace logging
