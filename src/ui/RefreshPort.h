#pragma once
// Refreshes other windows ask of the main and tuning windows: the full refresh, the
// tabs, the bars and labels that follow a setting, the tables' limits.
#include <QString>

#include "ui/Port.h"

namespace ui {

class RefreshPort {
public:
    virtual ~RefreshPort() = default;

    virtual void updateAll() = 0;
    virtual void updateTabs() = 0;
    virtual void showRightTabs() = 0;
    // The main window's compensation bar of image byte `index` (92..99) shows its value
    // again (its text, unit and chart follow the load sensors).
    virtual void mainScrollChange(int index) = 0;
    // The main window decides again which sensors fall and turns the warning sliders.
    virtual void updateTempPolarity() = 0;
    // The engine configuration in force: its fuel mode on the main window's fuel tab and in
    // the auto-setup guide, and the guide's fuel figures for it.
    virtual void showFuelMode(const QString &mainText, const QString &guideText) = 0;
    virtual void updateFuelHpLabel() = 0;
    // The main window's table limits: those of its PWM tables again (closed-loop boost
    // control changed), or `max` and `min` of a tuning-window table being typed into.
    virtual void updatePwmLimits() = 0;
    virtual void setTableRange(double max, double min) = 0;
    // The tuning window's sensor-scaled settings show the sensors in use again.
    virtual void updateScrollChange() = 0;
};

inline RefreshPort &refreshPort() {
    return port<RefreshPort>();
}

} // namespace ui
