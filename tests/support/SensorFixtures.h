#pragma once
// Sensor definitions for tests, written into the current context's Log_Sens_Def_Tab
// (cells are texts, as the log setup stores them).
#include <QString>
#include <array>

namespace testing_support {

using TablePoints = std::array<double, 33>;

// A linear definition ("LIN" or "L2C"): gain and offset as texts (a "," is allowed).
void setLinearSensor(int sensor, const QString &kind, const QString &gain, const QString &offset,
                     const QString &decimals = "2", const QString &min = "0", const QString &max = "255");
// A table definition ("Tab" or "TAB"): point j is the physical value at raw 1024 * j.
void setTableSensor(int sensor, const TablePoints &points, const QString &decimals = "4",
                    const QString &kind = "Tab");

// Point j = 10 + j * j: rising, with a different step in every block.
TablePoints risingTable();
// Point j = 330 - 10 * j: falling.
TablePoints fallingTable();

} // namespace testing_support
