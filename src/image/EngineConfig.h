#pragma once
// The engine configurations of the preference file ("Engine_Config" lines): the table
// of their fields and the texts the engine list offers. The row number is the entry
// index in that list.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace image {

inline constexpr int kEngineConfigRows = 51;
inline constexpr int kEngineConfigFields = 26;
// Lines past this many are ignored.
inline constexpr int kEngineConfigLines = 49;

using EngineConfigRow = std::array<QString, kEngineConfigFields>;
using EngineConfigTable = std::array<EngineConfigRow, kEngineConfigRows>;

struct EngineConfigs {
    EngineConfigTable table{};
    QStringList entries; // one per filled row, in row order
};

// Reads the configurations afresh; empty values take no row. A file that cannot be
// read gives an empty table and list.
EngineConfigs readEngineConfigs();

// The list text of one row: its number and description, or its number and that the
// firmware does not support it.
QString engineConfigEntry(const EngineConfigRow &row);

} // namespace image

namespace image {

// What one entry of the table means to the window. Field numbers are those of the
// "Engine_Config" line.

// Field 7: semi-sequential injection when it holds "Semiseq" (that case only).
bool sequentialFuel(const EngineConfigRow &row);
// Field 8 as frame captions show it: every "EX:" removed.
QString exampleCaption(const EngineConfigRow &row);
// Field 12 as image byte 6: a number 0..255, rounded; nothing otherwise.
std::optional<int> configNumber(const EngineConfigRow &row);
// Field 18: degrees of crankshaft per crank-wheel tooth, the number the text starts
// with ("10 deg" is 10); 0 without one.
double toothAngle(const EngineConfigRow &row);
// Field 14 lists the teeth byte 18 may not take as ",3,4,".
bool forbiddenTooth(const EngineConfigRow &row, int tooth);

// Field 12 is a number equal to `byte6`.
bool carriesNumber(const EngineConfigRow &row, int byte6);
// The last of the first `count` rows whose number equals `byte6`; nothing when none does.
std::optional<int> entryOfNumber(const EngineConfigTable &table, int count, int byte6);

// The largest fine crank offset (0.2-degree steps) for field 10's cylinder text ("4 cyl",
// "5 cyl", "6 cyl", "8 cyl"), with its degrees; nothing for any other text.
struct CrankOffsetLimit {
    int cylinders = 0;
    int degrees = 0;
    int steps = 0;
};
std::optional<CrankOffsetLimit> crankOffsetLimit(const QString &cylinderText);

// The most teeth bytes 18 and 20 may count: one crank revolution, two with sequential
// injection; nothing while no tooth angle is known.
std::optional<double> toothLimit(double toothAngle, bool sequential);

} // namespace image
