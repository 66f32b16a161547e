#pragma once
// What the power calculation reads: the car settings, the gear choice and the
// smoothing factors as typed and chosen. The defaults are the windows' design contents.
#include <QString>
#include <array>

#include "logging/PowerParameters.h"

namespace logging {

struct CarData {
    int Speed_option = 0; // 0 km/h, 1 mph, 2 m/s, -1 none chosen
    // Gears 1..6; entry 0 is the gearing calculator's result, used when no gear is chosen.
    std::array<QString, 7> txt_Gearing{"", "7.72", "10.62", "14.81", "19.31", "26.72", "37.01"};
    int Weight_option = 0; // 0 kg, 1 lbs, -1 none chosen
    QString txt_Weight = QStringLiteral("1000");
    QString txt_Max_Hp = QStringLiteral("500");
    QString txt_Min_Hp = QStringLiteral("0");
    QString txt_AirResistance = QStringLiteral("0.35");
    QString txt_FrontalArea = QStringLiteral("2");
    QString txt_AirDensity = QStringLiteral("1.225");
    QString txt_Transloss_0k = QStringLiteral("20");
    QString txt_Transloss_6k = QStringLiteral("40");
    int Torque_option = 0;                    // 0 Nm, 1 ft-lbs, -1 none chosen
    int Gear_option = 5;                      // 1..6, 0 none chosen
    std::array<QString, 2> txt_FIR{"6", "6"}; // RPM and power smoothing factors

    bool operator==(const CarData &) const = default;
};

// Whoever holds the car data (the log state, a test) hands it over as a value.
class CarDataSource {
public:
    virtual ~CarDataSource() = default;
    virtual CarData carData() const = 0;
};

// Fills `p` from `in`. Every field is read on its own; an option without a choice
// keeps its field (speed and torque units) or counts as the first choice (weight).
void readPowerParameters(const CarData &in, PowerParameters &p);

} // namespace logging
