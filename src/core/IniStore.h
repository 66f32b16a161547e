#pragma once
// The preference file: lines of key "=" value in the program folder. Keys match
// without regard to case and may repeat (occurrences count from 1); nothing is
// cached, every call reads the file afresh.
#include <QString>
#include <cstdint>

namespace core {

// Full path of the preference file (program folder + `Ini_file_name`).
QString iniFilePath();
// The file a write of it is made in first, in the program folder; the next write reuses it.
QString iniTempFilePath();

// Occurrence `n` of `key` into `value`. A key the file lacks gives the empty text or
// 0. A file that cannot be read, or a value that does not fit a numeric variable
// (letters, an empty value, out of range), shows the failed-read message and leaves
// `value` as it was.
void Read_ini_value(const QString &key, QString &value, int n = 1);
void Read_ini_value(const QString &key, int &value, int n = 1);
void Read_ini_value(const QString &key, int16_t &value, int n = 1);
void Read_ini_value(const QString &key, double &value, int n = 1);

// Every line a read takes for `key` (key "=" or key "]") becomes key=value, or one such
// line is appended. The new file is written whole beside the old one and then renamed
// over it, so the file is never left half-written; a file that exists but cannot be
// read is not touched. A write that fails tells the user, once until a write succeeds.
void Write_ini_value(const QString &key, const QString &value);

// Loads the core preferences into the core state: the port, the card data folder,
// the model-preset table and the chosen preset; records the program folder.
void Init_ini_file();

} // namespace core
