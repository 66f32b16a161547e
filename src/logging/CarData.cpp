/*
 * Turns the typed car settings and chosen options into the numbers of PowerParameters. Each text
 * is parsed separately and scaled by its unit option where it has one. Some fields are left
 * untouched for certain inputs, so the result can depend on what the caller's PowerParameters held
 * before.
 */
#include "logging/CarData.h"

#include <algorithm>

#include "core/Numbers.h"

namespace logging {
namespace {

constexpr double kKmhPerMs = 3.6;
constexpr double kKmPerMile = 1.609344;
constexpr double kLbsPerKg = 2.205;
constexpr double kNmPerFtLbs = 1.35582;

// A window size: the typed number (a comma ends it) as a whole number, held to 0..32767.
int16_t smoothingFactor(const QString &text) {
    // Rounds halves to even before clamping, so "2.5" gives 2, "-3" gives 0 and "40000" gives
    // 32767. The clamp must come before the cast, which is undefined for values outside int16_t.
    const double n = core::roundHalfEven(core::numberValue(text));
    return static_cast<int16_t>(std::clamp(n, 0.0, 32767.0));
}

} // namespace

void readPowerParameters(const CarData &in, PowerParameters &p) {
    p.RPM_smoothing_factor = smoothingFactor(in.txt_FIR[0]);
    p.Power_smoothing_factor = smoothingFactor(in.txt_FIR[1]);

    switch (in.Speed_option) {
    case 0:
        p.Speed_unit_factor = kKmhPerMs;
        break;
    case 1:
        // One m/s is 3.6 / 1.609344, about 2.23694 mph.
        p.Speed_unit_factor = kKmhPerMs / kKmPerMile;
        break;
    case 2:
        p.Speed_unit_factor = 1.0;
        break;
    default:
        break;
    }

    // A gear outside 1..6 falls back to entry 0, which also keeps the array index in range.
    const int gear = in.Gear_option >= 1 && in.Gear_option <= 6 ? in.Gear_option : 0;
    p.Gearing = core::Comma_val(in.txt_Gearing[static_cast<size_t>(gear)]);

    // Mass is kept in kg: 2205 lbs become 1000 kg.
    p.Car_mass = core::Comma_val(in.txt_Weight) / (in.Weight_option == 1 ? kLbsPerKg : 1.0);
    p.Max_Hp = core::Comma_val(in.txt_Max_Hp);
    p.Min_Hp = core::Comma_val(in.txt_Min_Hp);

    if (!in.txt_AirResistance.isEmpty()) {
        p.Air_resistance = core::Comma_val(in.txt_AirResistance);
        p.Frontal_area = core::Comma_val(in.txt_FrontalArea);
        p.Air_density = core::Comma_val(in.txt_AirDensity);
        // The design values give 1.225 * 2 * 0.35 / 2 = 0.42875.
        p.Drag_constant = p.Air_density * p.Frontal_area * p.Air_resistance / 2;
    } else {
        // An empty air resistance switches drag off through this constant alone; the three factors
        // behind it keep their earlier values.
        p.Drag_constant = 0;
    }

    // Typed percentages become fractions, so 20 is stored as 0.2.
    p.Transloss_0k = core::Comma_val(in.txt_Transloss_0k) / 100;
    p.Transloss_6k = core::Comma_val(in.txt_Transloss_6k) / 100;

    if (in.Torque_option == 0) p.Torque_unit_factor = 1.0;
    if (in.Torque_option == 1) p.Torque_unit_factor = kNmPerFtLbs;

    p.Rows_per_second = 20;
}

} // namespace logging
