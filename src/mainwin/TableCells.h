#pragma once
// The 2-D tables' rules as pure functions: the axis texts of their rows, the value
// a byte shows and the byte a typed text stands for, the caps on typed texts and
// the fuel charts' value ranges by the compensation function.
#include <QString>
#include <cstdint>
#include <optional>

#include "image/TableBlock.h"
#include "image/TableCodecs.h"

namespace mainwin::tables {

// Where the tables lie: the image's table blocks.
using image::kFuelMapFirst;
using image::kFuelRpmFirst;
using image::kIg2ndFirst;
using image::kLambdaFirst;
using image::kLambdaRows;
using image::kTableRows;
// Byte 5 holds the percent scales of the fuel compensation tables.
constexpr int kScaleByte = 5;
constexpr int kFuelMapScaleBit = 6;
constexpr int kFuelRpmScaleBit = 7;
// The slot that stands for RPM as a load.
constexpr int kRpmSlot = 99;
// Raw sensor counts per byte unit.
constexpr double kRawPerUnit = 128;

// Axis texts of row i (1-based). The 21-row tables span 0..5 V in 20 steps, the lambda
// table in 16.
QString voltageText(int row);
QString lambdaVoltageText(int row);
QString rpmText(int row);       // "0", "500", ..., "10000"
QString staticRpmText(int row); // "000", "500", ...: the fuel RPM table before any re-layout
double rawOfRow(int row);       // (row - 1) x 1632
double lambdaRawOfRow(int row); // (row - 1) x 2040
// The load sensor's value at a raw count as the compensation tables show it: two
// decimals first, then the sensor's own decimals (halves to even), shortest text. A
// sensor whose decimals are unusable keeps the two-decimal text; no sensor, no text.
QString twoDecimalSensorText(int sensor, double raw);
// The same as the lambda table shows it: the sensor's decimals only.
QString plainSensorText(int sensor, double raw);

// The rules that need no sensor are the image's.
using image::fuelCompByte;
using image::fuelCompCap;
using image::fuelCompText;
using image::ig2ndByte;
using image::ig2ndCap;
using image::ig2ndText;
using image::lambdaCap;
using image::PercentScale;
using image::percentScale;

// Lambda table: AFR units of the sensor `sensor` at raw 128 x byte. Empty when the
// conversion's result is no byte (the byte then stays as it was).
std::optional<uint8_t> lambdaByte(int sensor, const QString &text);

// The fuel charts' value ranges by the compensation function's list index.
struct ValueRange {
    double minimum;
    double maximum;
    int divisions;
};
struct FuelChartRanges {
    ValueRange map;
    QString mapUnit;
    ValueRange rpm;
};
// Empty for an index outside 0..2 (the charts and the header keep what they show).
std::optional<FuelChartRanges> fuelChartRanges(int functionIndex, bool mapWide, bool rpmWide);

} // namespace mainwin::tables
