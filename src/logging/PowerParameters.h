#pragma once
// The car data as the speed, power and duty calculations use it, kept between
// whole-log passes so the live row conversion can use the same values.
#include <cstdint>

namespace logging {

struct PowerParameters {
    int16_t RPM_smoothing_factor = 0;
    int16_t Power_smoothing_factor = 0;
    double Speed_unit_factor = 3.6; // speed unit per m/s
    double Gearing = 0;             // speed unit per 1000 rpm in the chosen gear
    double Car_mass = 0;            // kg
    double Max_Hp = 0;
    double Min_Hp = 0;
    double Air_resistance = 0;
    double Frontal_area = 0;
    double Air_density = 0;
    double Drag_constant = 0;
    double Transloss_0k = 0; // fractions, not percent
    double Transloss_6k = 0;
    double Torque_unit_factor = 1; // Nm per torque unit
    int16_t Rows_per_second = 20;
};

} // namespace logging
