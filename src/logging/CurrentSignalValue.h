#pragma once
// The row the live display showed last: the analog inputs, engine speed and ignition in
// engineering units, and the raw words of the six analog inputs.
#include <cstdint>

namespace logging {

struct CurrentSignalValue {
    double RPM = 0;
    double AFR = 0;
    double Throttle = 0;
    double MAP = 0;
    double Coolant = 0;
    double Aux1 = 0;
    double Aux2 = 0;
    double Ignition = 0;
    int16_t Raw_AFR = 0;
    int16_t Raw_Throttle = 0;
    int16_t Raw_MAP = 0;
    int16_t Raw_Coolant = 0;
    int16_t Raw_Aux1 = 0;
    int16_t Raw_Aux2 = 0;
};

// The live bars' scales: each analog input's sensor at raw 0 (min) and raw 32767 (max).
struct LiveScales {
    double AFR_sensor_min = 0, AFR_sensor_max = 0;
    double Throttle_sensor_min = 0, Throttle_sensor_max = 0;
    double MAP_sensor_min = 0, MAP_sensor_max = 0;
    double Coolant_sensor_min = 0, Coolant_sensor_max = 0;
    double Aux1_sensor_min = 0, Aux1_sensor_max = 0;
    double Aux2_sensor_min = 0, Aux2_sensor_max = 0;

    bool operator==(const LiveScales &) const = default;
};

// A raw log word into a raw member: an empty cell counts as 0; a word that does not fit
// 16 signed bits leaves the member as it was.
void storeRawWord(int16_t &member, double rawCell);

} // namespace logging
