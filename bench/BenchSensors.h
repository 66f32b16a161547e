#pragma once
// Sensor definitions and channels that the log-settings benchmarks start from: linear
// sensors in volts and 129 channels, each on one of the first twenty sensors.
#include <QString>

#include "logging/LogState.h"

namespace bench {

inline void fillLinearSensors(logging::LogState &log, int count) {
    log.Sensor_count = count;
    for (int k = 0; k < count; ++k) {
        auto &d = log.Log_Sens_Def_Tab[size_t(k)];
        d[0] = QString::number(k);
        d[1] = "Sensor " + QString::number(k);
        d[2] = "LIN";
        d[3] = "Sys";
        d[4] = "V";
        d[5] = "2";
        d[6] = QString::number(0.01 * (k + 1));
        d[7] = "0";
    }
}

inline void fillChannels(logging::LogState &log) {
    for (int c = 0; c < 129; ++c) {
        auto &a = log.Log_Row_Def[size_t(c)];
        a[1] = "Channel " + QString::number(c);
        a[3] = QString::number(c % 20);
        a[6] = a[7] = a[9] = a[10] = "1";
    }
}

} // namespace bench
