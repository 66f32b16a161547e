#pragma once
// Carries what the setup guide asks of the windows above it to those windows.
#include "guide/GuideLinks.h"

namespace app {

class GuideLinks : public guide::GuideLinks {
public:
    void show(guide::Window w) override;
    void hide(guide::Window w) override;
    void selectTab(guide::TabSet tabs, int tab) override;
    void tuningOk() override;
    void sensorEditorOk() override;
    void saveSettingsAs() override;
    void updateAll() override;
    image::autosetup::ShownAxes fuelAxes() override;
    image::autosetup::ShownAxes ignitionAxes() override;
    void smoothIgnitionColumns(int col, int rows) override;
    bool boxOnline() override;
    void showStatus(const QString &text) override;
    void setShowGuideAtStart(bool show) override;
    std::optional<ui::Place> placeOf(guide::Window w) override;
};

} // namespace app
