#pragma once
// What the build, the re-layout and the full refresh of the map views report to the
// main window's `entryHook` while the views' own steps are still recorded entry points.
#include <QStringList>

namespace testing_support {

inline QStringList relayoutCalls() {
    return {"Update_Temp_Polarity", "Update_3D_Maps", "Update_PWM_Maps", "Show_Right_Tabs"};
}

inline QStringList buildCalls() {
    return QStringList{"Init_3D_Maps", "Init_PWM_Maps", "Init_Axis_Grids"} + relayoutCalls();
}

// The full refresh's steps owned by other views, in the refresh's order.
inline QStringList refreshCalls() {
    return {"Update_Fuel_size_and_load", "Update_Fuel_3D_map",        "Update_Ign_size_and_load",
            "Update_Ign_3D_map",         "Update_PWM2_fuel_corr",     "Update_PWM_controls",
            "Update_Option_buttons",     "Update_Digital_and_engine", "Update_Crank_view",
            "Update_3D_map_window"};
}

// The calls without those of the setting bars' handlers that a refresh sets off (how
// many run depends on what the bars showed before).
inline QStringList withoutBarHandlers(QStringList calls) {
    calls.removeAll(QStringLiteral("Update_Digital_chart"));
    return calls;
}

} // namespace testing_support
