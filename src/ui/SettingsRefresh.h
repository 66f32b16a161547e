#pragma once
// The tuning-settings window's place in the main window's full refresh: its setting
// bars, fuel-consumption counters and bound controls take the image's values. The window fills this
// slot (through the application); empty, the refresh leaves that window alone.
#include <QString>
#include <functional>

#include "core/Installed.h"

namespace core {
class ErrorScope;
}

namespace ui {

// The warning sliders of the tuning window that follow a sensor's direction.
enum class WarningSliders { Coolant, Battery, AirTemp };

class SettingsRefresh {
public:
    virtual ~SettingsRefresh() = default;
    // Every setting bar in the window's order; `mainBars` shows the main window's own
    // bars at their place in that order. Each bar is one step of `es`.
    virtual void showSettingBars(core::ErrorScope &es, const std::function<void()> &mainBars) = 0;
    virtual void showFuelConsumption(core::ErrorScope &es, bool withTime) = 0;
    // Every other bound control of the window, storing nothing.
    virtual void showBoundControls() = 0;
    // The option buttons and check boxes, then the digital, engine-setup and warning
    // controls, each in its fixed order (the engine configuration of byte 6 chosen and
    // applied there), then the crank view turned to the crank angle; each control a step
    // of `es`.
    virtual void showOptionButtons(core::ErrorScope &es) = 0;
    virtual void showDigitalAndEngine(core::ErrorScope &es) = 0;
    virtual void showCrankView(core::ErrorScope &es) = 0;
    // A 3-D map's size and load-sensor lists take the image's entries, their handlers
    // setting the map's counts and load slot: the fuel map's load and size lists, the
    // ignition map's size list, its load list.
    enum class MapLists { Fuel, IgnitionSize, IgnitionLoad };
    virtual void showMapLists(core::ErrorScope &es, MapLists lists) = 0;
    // The map build's and re-layout's steps on the window: the PWM2 fuel-correction
    // grid and the axis grids' first column; the axis grids' headers and heights.
    virtual void initAxisGrids(core::ErrorScope &es) = 0;
    virtual void layOutAxisGrids(core::ErrorScope &es, MapLists map) = 0;
    // The sliders of `which` run from 255 to 0 for a falling sensor (0 to 255 otherwise)
    // at their bytes' values, their low and high captions swapped; battery sliders only
    // take their fixed captions.
    virtual void turnWarningSliders(WarningSliders which, bool falling) = 0;
    // The controls the main window's 2-D tables depend on take the image's values (a
    // handler runs on a change only), each a step of `es`: the eight signal-conditioning
    // checks (byte 2), the fuel and the ignition compensation lists.
    virtual void showConditioningChecks(core::ErrorScope &es) = 0;
    virtual void showFuelCompLists(core::ErrorScope &es) = 0;
    virtual void showIgnCompLists(core::ErrorScope &es) = 0;
    // What the 2-D tables follow: the list index of the fuel compensation function (-1:
    // none chosen) and whether closed-loop boost control is ticked.
    virtual int fuelCompFunction() = 0;
    virtual bool closedLoopBoost() = 0;
    // The PWM steps, each control a step of `es`: the PWM2 fuel-correction table (its
    // steps repaired with one message); the closed-loop check box, the repair of the PWM
    // maps' load fields, the frequency and fuel-correction options and the table's size
    // bytes; the five load lists (an index a list lacks fails its step).
    virtual void showPwm2FuelCorr(core::ErrorScope &es) = 0;
    virtual void showPwmOptions(core::ErrorScope &es) = 0;
    virtual void showPwmLists(core::ErrorScope &es) = 0;
    // The list index of the load of PWM map k (1..4); -1: none chosen.
    virtual int pwmFunction(int k) = 0;
    // The shown entry of a load list: the fuel 3-D map's, the fuel MAP table's, the fuel
    // RPM table's.
    enum class LoadList { Fuel3D, FuelComp1, FuelComp2 };
    virtual QString loadListText(LoadList list) = 0;
};

inline bool hasSettingsRefresh() {
    return core::Installed<SettingsRefresh>::exists();
}
inline SettingsRefresh &settingsRefresh() {
    return core::Installed<SettingsRefresh>::get();
}

} // namespace ui
