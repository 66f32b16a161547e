#pragma once
// Carries the refreshes other windows ask for to the main, tuning and guide windows.
#include "ui/RefreshPort.h"

namespace app {

class RefreshPortLinks : public ui::RefreshPort {
public:
    void updateAll() override;
    void updateTabs() override;
    void showRightTabs() override;
    void mainScrollChange(int index) override;
    void updateTempPolarity() override;
    void showFuelMode(const QString &mainText, const QString &guideText) override;
    void updateFuelHpLabel() override;
    void updatePwmLimits() override;
    void setTableRange(double max, double min) override;
    void updateScrollChange() override;
};

} // namespace app
