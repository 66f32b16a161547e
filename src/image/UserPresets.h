#pragma once
// Model presets' data: the preset table read from the INI file, the flag bits of a
// preset and its patch list for the settings image.
#include <QString>
#include <QStringList>

namespace image {

enum PresetColumn { kPresetName = 0, kPresetFlags = 1, kPresetPatches = 2, kPresetLabelKey = 4 };

// The table as presets read it: an empty table holds the built-in row, and the count
// never reaches past the rows that exist.
void ensurePresetTable();
// Four "0"/"1" per flags character: the last four binary digits of its digit value.
QString presetFlagBits(const QString &flags);
// Bit n (from 1); "" when the string is shorter.
QString presetBit(const QString &bits, int n);
// "@a" moves to byte a, "s n" sets bits, "r n" keeps bits, any other item is the new
// value. Values outside a byte and negative addresses are not written; every item but
// "@" advances the address.
void applyPresetPatches(const QString &patchList);
// The preset names, rows 1..User_Preset_count.
QStringList presetNames();

} // namespace image
