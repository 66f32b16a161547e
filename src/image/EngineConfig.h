#pragma once
// The engine configurations of the preference file ("Engine_Config" lines): the table
// of their fields and the texts the engine list offers. The row number is the entry
// index in that list.
#include <QString>
#include <QStringList>
#include <array>

namespace core {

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

} // namespace core
