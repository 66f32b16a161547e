#pragma once
// The text forms of the log setup in project files: the "[log_settings]",
// "[log_row_def]", "[log_sens_def]" and "[log_dataset]" sections, their builders and
// their readers, and the keyed-line reader they share. Pure functions on the tables;
// KV_Log_Setup runs them on the process-wide state.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "logging/LogState.h"

namespace logging {

// Receives the warnings the readers give; the caller shows them in debug mode only.
using Warn = std::function<void(const QString &text)>;
// Told the number of the next sensor line after each definition read (2, 3, ...).
using SensorProgress = std::function<void(int nextLine)>;

inline const QString kSettingsKey = QStringLiteral("Log_Settings");
inline const QString kRowDefKey = QStringLiteral("Log_Row_Def");
inline const QString kSensDefKey = QStringLiteral("Log_Sens_Def");

constexpr int kSettingsRowsWritten = 23; // rows 0..22
constexpr int kSettingsRowsRead = 22;    // rows 0..21; row 22 travels one way
constexpr int kCellsInFile = 11;         // cells and attributes 0..10
constexpr int kChannelsInFile = 129;     // channels 0..128
constexpr int kSensorPropsInFile = 40;   // properties 0..39
constexpr int kSensorNameMax = 32;
constexpr int kDatasetLines = 1024;

// Occurrence n (from 1) of `key` in a section text, field d (from 0) of that line.
// `setting` is the rest of the line (with its CR LF), `data` the field, both with ","
// made "."; both are empty when the line or the field is missing.
void get_log_file_setting(const QString &text, const QString &key, QString &setting, QString &data, int n,
                          int d, const Warn &warn = {});

// The same addressing over a section split once into its keyed lines.
class KeyedSection {
public:
    KeyedSection(const QString &text, QString key);
    int count() const { return static_cast<int>(lines_.size()); }
    QString data(int n, int d, const Warn &warn = {}) const;

private:
    QString key_;
    std::vector<QString> lines_; // the setting of each occurrence
    // Where each line's TABs are: a line's fields are read one by one, each from its TAB.
    std::vector<std::vector<qsizetype>> tabs_;
};

// A cell as a section line carries it: line breaks and TABs become blanks, so a cell
// can never shift the fields or lines after it.
QString fieldText(const QString &cell);

// A number as the sensor section writes it: up to 15 significant digits, "." as
// decimal point, and without an exponent unless the value needs more than 24 characters.
QString numberText(double value);
// The 8-character cut of an over-long sensor number: only fractional digits go,
// so the value keeps its magnitude.
QString cutNumberText(double value);

QString buildLogSettingsText(const SettingsTable &table);
QString buildLogRowDefText(const RowDefTable &table);
QString buildLogSensDefText(const SensorDefTable &table, int sensorCount);
QString buildLogDatasetText(const uint8_t *bytes); // image bytes 0..1023

// These two leave their table untouched when the section holds no line of its key
// (their builders always write lines, so only a file without the section has none)
// and tell whether they read.
bool readLogSettings(const QString &text, SettingsTable &table, const Warn &warn = {});
bool readLogRowDef(const QString &text, RowDefTable &table, const Warn &warn = {});
// An empty sensor section is a valid list of no definitions. Returns the number of
// definitions read (the new Sensor_count).
int readLogSensDef(const QString &text, SensorDefTable &table, const Warn &warn = {},
                   const SensorProgress &progress = {});

} // namespace logging
