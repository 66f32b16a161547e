#pragma once
// Process-wide state of the application core: the dataset number, the sensor slots,
// the preferences and the flags the whole program tests.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

struct CoreState {
    int16_t Dataset_ID = 0;

    // Sensor slots of the inputs and the first bytes of the map blocks; they stay 0
    // unless the stand-alone definitions are built.
    int16_t Slot_AFR = 0;
    int16_t Slot_Throttle = 0;
    int16_t Slot_MAP = 0;
    int16_t Slot_Boost = 0;
    int16_t Slot_Coolant = 0;
    int16_t Slot_Aux1 = 0;
    int16_t Slot_Aux2 = 0;
    int16_t Fuel_3D_base = 0;
    int16_t Ign_3D_base = 0;

    // Branding: the preference file in the program folder.
    QString Ini_file_name = QStringLiteral("RX30.ini");
    // A failed write of the preference file was reported and none has succeeded since.
    bool Ini_write_failure_shown = false;
    // The file could not be read, and that was reported; cleared by the next good read.
    bool Ini_read_failure_shown = false;
    // The preferences of a run whose file was found damaged at start-up: reads and writes
    // go here, and the file stays as it was found.
    std::optional<QByteArray> Ini_stand_in;
    // The leftovers of killed saves named to the user in this run (`core/SaveLeftovers.h`).
    std::vector<QString> Named_save_leftovers;

    // Preferences loaded from the INI file at start-up.
    int COM_port = 1;
    QString Card_data_dir;
    // Model presets: row 0 stays empty, rows 1..User_Preset_count hold five text
    // columns (name, flags, patch list, an unused text, injector-label key).
    std::vector<std::array<QString, 5>> User_Preset_list = std::vector<std::array<QString, 5>>(1);
    int16_t User_Preset_count = 0;
    int16_t User_Preset_index = 0;

    // Flags.
    bool Starting_up = false;
    bool Exiting = false;
    bool Debug_mode = false;
    bool Update_All_running = false;
    // The map views are being built: their re-layout waits for the build's own last step.
    bool Init_Tabs_running = false;
    bool Settings_valid = false;

    // Window-title prefix, the log folder (initial folder of file dialogs) and the name
    // the current settings came from.
    QString Title_prefix;
    QString Log_folder;
    QString Default_settings_file = QStringLiteral("RX30_Default_Project_Settings.vpj");
    QString Settings_file_name;
    // PC-side preferences of the PC-settings window.
    QString Language_code;
    int16_t Autoguide_at_start = 0;
    // Engine configurations from the INI file (rows 0..50, fields 0..25); the row
    // number is the entry index in the tuning-settings window's engine list.
    std::array<std::array<QString, 26>, 51> Engine_Config_Tab{};

    // Injection mode of the chosen engine configuration: -1 sequential, 0 semi-sequential
    // (0 until a configuration is applied).
    int16_t Sequential_fuel = 0;
};

} // namespace core
