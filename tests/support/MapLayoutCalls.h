#pragma once
// What the build and the re-layout of the map views report to the main window's
// `entryHook` while the views' own steps are still recorded entry points.
#include <QStringList>

namespace testing_support {

inline QStringList relayoutCalls() {
    return {"Update_Temp_Polarity", "Update_2D_Tables", "Update_3D_Maps", "Update_PWM_Maps",
            "Show_Right_Tabs"};
}

inline QStringList buildCalls() {
    return QStringList{"Init_2D_Tables", "Init_3D_Maps", "Init_PWM_Maps", "Init_Axis_Grids"} +
           relayoutCalls();
}

} // namespace testing_support
