#pragma once
// Process-wide state of the tuning-settings window that other windows read (the main
// window's compensation bars among them): the value
// each image byte last showed, the sensor slots chosen here and the crank geometry.
#include <array>
#include <cstdint>

#include "core/ImageSize.h"

namespace image {

// Whether the sensor of each input falls as its voltage rises (an NTC temperature sensor).
struct SensorFalling {
    bool coolant = false;
    bool aux1 = false;
    bool aux2 = false;
};

struct SettingsState {
    // The engineering value last shown for each image byte (read back from its text).
    std::array<double, core::kImageSize> CardByte_shown_value{};
    // Slots (indexes of an_sel) chosen by this window's lists; 0 until chosen. The
    // compensation slots are 99 for RPM.
    int16_t Slot_Fuel_load = 0;
    int16_t Slot_Ign_load = 0;
    int16_t Slot_Fuel_comp1 = 0;
    int16_t Slot_Fuel_comp2 = 0;
    int16_t Slot_Ign_comp1 = 0;
    int16_t Slot_Lambda_load = 0;
    int16_t Slot_Lambda_minload = 0;
    int16_t Slot_Antilag_temp = 0;             // 0: no sensor
    std::array<int16_t, 5> Slot_Digital_out{}; // entries 1..4
    // Loads of the PWM 1 compensation and the PWM 1..4 maps, and of the second
    // ignition compensation: slots, 99 for RPM.
    std::array<int16_t, 5> Slot_PWM_load{};
    int16_t Slot_Ign_comp2 = 0;
    // Point counts of the fuel and ignition maps, set with their size lists.
    int16_t Fuel_3D_cols = 0;
    int16_t Fuel_3D_rows = 0;
    int16_t Ign_3D_cols = 0;
    int16_t Ign_3D_rows = 0;
    // Degrees of crankshaft per crank-wheel tooth of the configuration in force.
    double Crank_tooth_angle = 0;
    // Load covered by one load step after the last load-resolution change.
    double Load_step_value = 0;
    // The last rpm and load points of each 3-D map as the full refresh showed them: the
    // rpm and load axis maxima of the map charts.
    int32_t Fuel_rpm_axis_max = 0;
    int32_t Ign_rpm_axis_max = 0;
    double Fuel_load_axis_max = 0;
    double Ign_load_axis_max = 0;
    // The top rpm header of the fuel map (also set by the live display).
    int16_t Fuel_grid_top_rpm = 0;
    // Set by the main window's turn of the warning sliders; the anti-lag input reads it.
    SensorFalling Sensor_falling;
};

} // namespace image

#include "core/Installed.h"

namespace image {
inline SettingsState &settingsState() {
    return core::Installed<SettingsState>::get();
}
} // namespace image
