#pragma once
// Process-wide state of the log setup and the log window: the sensor definitions,
// channel definitions and log settings tables (cells are texts, as stored in files
// and shown in the windows), and the section texts of the open project.
#include <QString>
#include <array>
#include <functional>

#include "core/Installed.h"
#include "logging/CarData.h"
#include "logging/CurrentSignalValue.h"
#include "logging/LogTable.h"
#include "logging/SignalChannels.h"

namespace logging {

constexpr int kSensorDefs = 151;      // sensor numbers 0..150
constexpr int kSensorProps = 41;      // properties 0..40
constexpr int kLogChannels = 130;     // channels 0..129
constexpr int kRowDefAttributes = 12; // attributes 0..11
constexpr int kSettingsRows = 23;     // rows 0..22
constexpr int kSettingsCells = 12;    // cells 0..11
constexpr int kAnalogMappings = 17;   // an_sel 0..16
// The car settings keep the unit name in this cell of Log_Settings_Tab.
constexpr int kUnitNameRow = 20;
constexpr int kUnitNameCell = 2;

using SensorDefTable = std::array<std::array<QString, kSensorProps>, kSensorDefs>;
using RowDefTable = std::array<std::array<QString, kRowDefAttributes>, kLogChannels>;
using SettingsTable = std::array<std::array<QString, kSettingsCells>, kSettingsRows>;

// The open project's texts: the whole file being opened and its sections.
struct ProjectTexts {
    QString Log_row_def_text;
    QString Log_sens_def_text;
    QString Log_settings_text;
    QString Log_dataset_text;
    // The report built for a save, and the one the opened file held.
    QString Readable_settings_text;
    QString Readable_settings_read;
    // The sensor definitions as the default file held them.
    QString Log_sens_def_saved_text;
    QByteArray Project_file_text; // Latin-1: one byte per character
};

struct LogState : SignalChannels {
    // Set by the application: a reverse sensor conversion shows the sensor editor's
    // linear frame for the linear kinds and hides it for tables.
    std::function<void(bool linear)> reverseKindShown;

    // Sensor definitions: 1 name, 2 kind ("LIN", "L2C", "Tab"/"TAB", "Status1"...),
    // 3 input unit, 4 unit, 5 decimals, 6 gain, 7 offset, 8/9 reverse limits;
    // for a table sensor 6..38 are the 33 points (point j at raw 1024 * j).
    SensorDefTable Log_Sens_Def_Tab{};
    int Sensor_count = 0;
    RowDefTable Log_Row_Def{};
    SettingsTable Log_Settings_Tab{};
    std::array<int, kAnalogMappings> an_sel{};

    bool Changed_LogMem_Sensors = false;
    // What restarts the box's log stream after a fast write (log settings cell (19,2)).
    QString Log_start_command = QStringLiteral("La");
    // The car data with the log window's gear and smoothing factors, as the log settings'
    // cells hold them (`takeCarData`): the cells are their only home, so the row
    // calculation reads no window and a save writes what it calculated with.
    CarData carData() const;
    // The first part of a new project's name.
    QString Default_save_name = QStringLiteral("KVLog-");

    // The log rows, raw and calculated (a large block: held once, here).
    LogSession session;

    // The open project's file text and the section texts cut from it or built for its save.
    ProjectTexts texts;

    // Values of the row the live display showed last.
    CurrentSignalValue Current_signal_value;
    LiveScales liveScales;

    // The open project's and the compared file's names and the change flags of the
    // current project.
    QString Current_file_name = QStringLiteral("New1.vpj");
    QString Compare_file_name;
    // The open project's folder: where it was opened from or last saved, or the log folder
    // before either; a save under its name and a recording's parts write there.
    QString Log_save_folder;
    bool Unsaved_Log_File = false;
    bool New_UnSaved_Logg_File = false;
    bool First_Important_Log_File_Change = false;
    // The number of the current part of a recording saved in numbered files; 0: none yet.
    int Log_part_counter = 0;
};

inline LogState &state() {
    return core::Installed<LogState>::get();
}

} // namespace logging
