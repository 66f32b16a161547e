#pragma once
// Tables that use every channel: sensors "S0".."S9" (linear, units "u0".."u9") and all 129
// channels shown, logged and listing them, named "N<c>" with the custom name "Custom<c>".
#include <QString>

#include "logging/LogState.h"

namespace testing_support {

inline void fillEveryChannel(logging::LogState &t) {
    t.Sensor_count = 10;
    for (int k = 0; k < t.Sensor_count; ++k) {
        t.Log_Sens_Def_Tab[size_t(k)][1] = QString("S%1").arg(k);
        t.Log_Sens_Def_Tab[size_t(k)][2] = "LIN";
        t.Log_Sens_Def_Tab[size_t(k)][4] = QString("u%1").arg(k);
    }
    for (int c = 0; c < 129; ++c) {
        auto &a = t.Log_Row_Def[size_t(c)];
        a[1] = QString("N%1").arg(c);
        a[2] = QString("Custom%1").arg(c);
        a[3] = "-1";
        a[6] = a[7] = a[9] = a[10] = "1";
    }
}

} // namespace testing_support
